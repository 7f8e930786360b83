/*
 * Holds the two name lists that candidate generation indexes with seeded draws, first name before
 * family name. The lists are picked from independently, giving 81 x 73 = 5913 possible full names.
 * Order matters as well as size: swapping two entries gives the same seed other names, though the
 * later draws stay the same.
 */
#include "Run/CrewGen/CrewGenerator.h"

// Given and family names of the candidates. The pool sizes are part of the draw sequence
// (Next(0, 81), Next(0, 73)): changing a size changes every later candidate of a seed.
namespace CrewGenerator {

// Built on the first call and then shared by reference, so a lookup copies no list.
const std::array<std::string, 81>& FirstNames() {
    // Draw 0 gives "Aria" and draw 80 gives "Zofia". Removing a name without lowering the 81 would
    // leave an empty string at the end.
    static const std::array<std::string, 81> names = {
        "Aria", "Marek", "Leila", "Tomas", "Yuki", "Darius", "Ines", "Kofi", "Mira", "Anders", "Priya",
        "Rafael", "Sanna", "Idris", "Noor", "Elias", "Talia", "Bruno", "Anika", "Jonah", "Zara",
        "Mateo", "Freya", "Kenji", "Amara", "Lukas", "Esme", "Omar", "Signe", "Dmitri", "Hana",
        "Caspian", "Nadia", "Felix", "Ayla", "Rowan", "Ilse", "Tariq", "Vera", "Emil", "Suri", "Niko",
        "Lena", "Hugo", "Maren", "Ravi", "Odile", "Soren", "Kaya", "Piotr", "Imani", "Jasper", "Alma",
        "Kiran", "Reza", "Dalia", "Mikael", "Oona", "Teo", "Selin", "Bastian", "Yara", "Ansel", "Nell",
        "Cyrus", "Lotte", "Arjun", "Ezra", "Greta", "Malik", "Rhea", "Stellan", "Juno", "Viktor",
        "Asha", "Milo", "Petra", "Idun", "Casimir", "Wren", "Zofia",
    };
    return names;
}

const std::array<std::string, 73>& LastNames() {
    // Draw 0 gives "Solano" and draw 72 "Penhallow"; the 73 here must match the bound used in
    // GenerateCandidate.
    static const std::array<std::string, 73> names = {
        "Solano", "Volkov", "Haddad", "Okafor", "Lindqvist", "Moreau", "Tanaka", "Brennan", "Castell",
        "Adeyemi", "Novak", "Harlow", "Ferreira", "Kowalski", "Nakamura", "Osei", "Varga", "Halvorsen",
        "Mendez", "Petrov", "Achterberg", "Quill", "Rasmussen", "Duarte", "Ishikawa", "Marlowe",
        "Celik", "Abernathy", "Sato", "Kessler", "Ortega", "Bakshi", "Lund", "Mbeki", "Rourke",
        "Strand", "Delacroix", "Iyer", "Falk", "Gallo", "Hayes", "Jovanovic", "Kaur", "Lowell",
        "Maddox", "Nieminen", "Okonkwo", "Pryce", "Quintero", "Renner", "Szabo", "Thorne", "Uribe",
        "Vance", "Whitlock", "Yilmaz", "Zeller", "Arkwright", "Bellamy", "Corvin", "Dunmore",
        "Eskildsen", "Farrow", "Greaves", "Holt", "Ivanova", "Jarrah", "Kestrel", "Larkin", "Mercer",
        "Navarro", "Ostrom", "Penhallow",
    };
    return names;
}

}  // namespace CrewGenerator

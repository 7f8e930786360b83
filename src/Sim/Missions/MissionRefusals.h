/*
 * Keeps the refusal sentences for mission requests together as constants; those with {0} or {1}
 * are patterns whose values must be supplied in that numbered order.
 */
#pragma once

namespace Tolvaran::Sim::Missions::Refusals {

// Why a mission request was refused, as the missions panel shows it beside the start button.
inline constexpr const char* kUnknownSite = "Unknown mission site.";
// {0} is the site and {1} the length in days.
inline constexpr const char* kDurationNotAllowed = "{0} does not offer a {1}-day mission.";
inline constexpr const char* kNoCrewSelected = "No crew selected.";
inline constexpr const char* kNoEligibleCrew = "None of the selected crew can go: they are dead, away or already assigned.";
// {0} is the mission's length and {1} the forced launch day, for example 90 and 300.
inline constexpr const char* kTooLate = "A {0}-day mission would not end before the forced launch on day {1}.";
inline constexpr const char* kNoAliveCrew = "Nobody on the crew is alive.";
inline constexpr const char* kMissingSystems = "Missions need the construction, job board and crew systems.";
inline constexpr const char* kNoCommandCore = "Build a Command Core first: crew leave from beside it.";
inline constexpr const char* kNoStandableCell = "No standable cell beside the Command Core.";
// {0} is the crew member.
inline constexpr const char* kNoPawn = "{0} is not on the ship.";
inline constexpr const char* kNoAvailableCrew = "No crew member is free to go.";
// {0} is the focus asked for.
inline constexpr const char* kNoSiteForFocus = "No mission site offers {0}.";

}  // namespace Tolvaran::Sim::Missions::Refusals

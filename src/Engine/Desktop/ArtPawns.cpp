#include "Engine/Desktop/ArtPalette.h"
#include "Engine/Desktop/PictureArt.h"

namespace Tolvaran::Engine {

using namespace Palette;

namespace {

constexpr Rgba kSkins[4] = {{246, 208, 176}, {220, 170, 122}, {170, 116, 76}, {108, 70, 46}};
constexpr Rgba kHair[4] = {{46, 34, 28}, {150, 92, 44}, {232, 196, 110}, {196, 70, 40}};
constexpr Rgba kSuits[8] = {{210, 120, 40}, {60, 130, 200}, {70, 160, 90}, {170, 70, 160},
                            {200, 60, 60}, {220, 190, 60}, {90, 100, 120}, {50, 170, 170}};

struct PawnLook {
    Rgba skin, hair, suit;
};

// 16 distinct people: every skin and hair pair once, with the work suit colours spread over them.
PawnLook LookOf(int variant) {
    variant &= 15;
    return {kSkins[variant & 3], kHair[(variant >> 2) & 3], kSuits[(variant * 5 + (variant >> 2)) % 8]};
}

void Body(PixelCanvas& c, Rgba suit, float width) {
    c.FillCircle(16 - width - 1, 21, 3.3f, suit.Shade(-30));  // arms
    c.FillCircle(16 + width + 1, 21, 3.3f, suit.Shade(-30));
    c.FillEllipse(16, 21, width, 6.5f, suit);
    c.FillEllipse(15, 19.5f, width - 3, 3.5f, suit.Shade(28));
}

void Worker(PixelCanvas& c, const PawnLook& look) {
    Body(c, look.suit, 8.5f);
    c.FillRect(15, 16, 2, 11, look.suit.Shade(-45));  // zip
    c.FillCircle(7, 25, 1.9f, look.skin);              // hands
    c.FillCircle(25, 25, 1.9f, look.skin);
    c.FillCircle(16, 12.5f, 6.5f, look.skin);
    // Hair covers the back and top of the head; the face looks south.
    c.FillEllipse(16, 9.5f, 6.8f, 4.6f, look.hair);
    c.FillRect(10, 9, 2, 5, look.hair);
    c.FillRect(20, 9, 2, 5, look.hair);
    c.Blend(14, 7, look.hair.Shade(45));
    c.Set(13, 14, kOutline);
    c.Set(18, 14, kOutline);
    c.Blend(15, 17, look.skin.Shade(-40).WithAlpha(120));
}

void Spacesuit(PixelCanvas& c, const PawnLook& look) {
    const Rgba shell{226, 230, 236};
    c.Bevel(9, 15, 14, 7, {150, 156, 166});  // backpack behind the shoulders
    Body(c, shell, 9.5f);
    c.FillRect(9, 19, 14, 2, look.suit);     // chest band in the crew member's colour
    c.FillRect(13, 23, 6, 3, {70, 80, 96});  // chest unit
    c.Set(14, 24, kLightGreen);
    c.FillCircle(6, 25, 2.2f, look.suit.Shade(-20));  // gloves
    c.FillCircle(26, 25, 2.2f, look.suit.Shade(-20));
    c.FillCircle(16, 12, 7.8f, kOutline);
    c.FillCircle(16, 12, 7, shell);
    // The face shows through the visor; the helmet stripe carries the hair colour as a name tag.
    c.FillEllipse(16, 13.5f, 5.2f, 3.8f, {30, 60, 96});
    c.FillEllipse(16, 14.2f, 3.4f, 2.6f, Rgba::Mix(look.skin, {30, 60, 96}, 0.35f));
    c.Set(14, 14, kOutline.WithAlpha(200));
    c.Set(18, 14, kOutline.WithAlpha(200));
    c.FillEllipse(13.8f, 12.3f, 1.8f, 1.0f, {170, 230, 255});
    c.FillRect(14, 4, 4, 3, look.hair);
}

}  // namespace

void PaintPawn(PixelCanvas& c, int variant, bool suit) {
    PawnLook look = LookOf(variant);
    c.FillEllipse(16.5f, 27.5f, 10, 3, kShadow.WithAlpha(90));
    if (suit) Spacesuit(c, look);
    else Worker(c, look);
    c.Outline(kOutline);
}

}  // namespace Tolvaran::Engine

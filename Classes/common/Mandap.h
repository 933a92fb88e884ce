#pragma once

#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"

/// The canopy that is decorated in one level and stands over the wedding in another.
namespace mandap {

/// A family of pictures, and the look-state number that picks one of them.
struct Piece {
    const char* pictures;
    const int& number;

    [[nodiscard]] std::string picture() const { return numbered(pictures, number); }
};

inline constexpr Piece kWall{"mandup_wall{}.png", WallNo};
inline constexpr Piece kCarpet{"mandup_carpet{}.png", CarpetNo};
inline constexpr Piece kPillar{"mandup_piller{}.png", PillerNo};
inline constexpr Piece kPillarBack{"mandup_piller_back{}.png", PillerNo};
inline constexpr Piece kCurtain{"mandup_curtain{}.png", CurtainNo};
inline constexpr Piece kCurtainBack{"mandup_curtain_back{}.png", CurtainNo};
inline constexpr Piece kDecoration{"mandup_decoration{}.png", DecortionNo};
inline constexpr Piece kKund{"mandup_kund{}.png", KundNo};

/// The piece as it was last chosen.
engine::Sprite* add(engine::Node* parent, const Piece& piece, engine::Vec2 position, float scale = 1,
                    int zOrder = 0);

/// The fire of the kund, already burning.
engine::Sprite* addFire(engine::Node* parent, engine::Vec2 position, float scale = 1, int zOrder = 0);

}  // namespace mandap

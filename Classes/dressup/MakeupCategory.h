#pragma once

/// The categories of the makeup level, which are also the kinds of its items.
struct MakeupCategory {
    enum Number {
        None,
        Hair,
        EyeBall,
        EyeLash,
        EyeShadow,
        EyeBrow,
        EyeLiner,
        Blusher,
        Lipstick,
        NoseRing,
        Tikka,
        Earring,
        Necklace,
        Bindi,
    };
};

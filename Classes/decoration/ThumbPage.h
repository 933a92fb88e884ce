#pragma once

/// Neighbouring thumbnails of a row that come onto the panel together.
struct ThumbPage {
    int first = 1;  ///< Position in the row, from 1.
    int count = 0;
    int firstSlot = 0;
    bool rightmostFirst = false;  ///< The order in which they arrive.
};

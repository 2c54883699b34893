#pragma once

/// The languages of the game. The numbers are stored in the save; any other number counts as English.
enum class knLanguage {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Portuguese = 11,
    Norwegian = 13,
    Polish = 14,
    Turkish = 15,
    Danish = 20,
    Thai = 21,
};

#pragma once

namespace levelgen {

enum class Grade {
    Beginner, ///< Needs no reasoning about a glazik that lies along a line.
    Ordinary,
    Hard, ///< Hides numbers, and needs both rules about a glazik that lies along a line.
};

/// What one level is asked to be.
struct Recipe {
    int size = 0;
    Grade grade = Grade::Ordinary;
    /// The solver's score, both ends included.
    int min_score = 0;
    int max_score = 0;
    int nb_hidden_numbers = 0;
};

} // namespace levelgen

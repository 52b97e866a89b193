#pragma once
// Storage of the text table: the pairs are kept sorted by number; numbers no window uses are
// absent.

namespace marv {

struct TextPair {
    int number;
    const char* russian; // UTF-8
    const char* english; // UTF-8
};

// The pair of text k, or nullptr when the table holds none.
const TextPair* FindTextPair(int k);

} // namespace marv

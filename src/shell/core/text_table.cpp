/*
 * Holds the bilingual pairs in one constant array and finds a pair by number with a binary search,
 * which only works while the array stays sorted by number.
 */
#include "text_table.h"

#include <algorithm>
#include <iterator>

namespace marv {
namespace {

// Sorted by number.
constexpr TextPair kTexts[] = {
    {0, "Марволенти", "Marvolenti"},
    {1, "&Файл", "&File"},
    {77, "Отмена", "Cancel"},
    {96, "Нет", "No"},
    {97, "Да", "Yes"},
    {380, "Начало работы:", "Sesion start:"},
};

} // namespace

const TextPair* FindTextPair(int k) {
    auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), k,
                               [](const TextPair& p, int n) { return p.number < n; });
    if (it == std::end(kTexts) || it->number != k) return nullptr;
    return &*it;
}

} // namespace marv

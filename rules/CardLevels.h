#pragma once

#include <functional>

// Calls Work once for every set of filled rows of a card of Categories rows
// but the full one, the fuller cards first: a card with n rows filled needs
// only cards with n + 1. The cards of one fullness are shared among Threads
// threads, which is safe as long as Work writes only what belongs to its card.
void ForEachCardFullestFirst(int Categories, int Threads, const std::function<void(unsigned Filled)>& Work);

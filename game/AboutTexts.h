#pragma once

#include <QtGlobal>

// The maker's own texts: the About screen lines, the addresses its two
// clickable lines open, and what an image button reports as its homepage.
// Kept together so that a change of address is made in one place.

inline constexpr char AboutVersionLine[] = "Version 1.0";
//: About screen; "Quintor" and "Ivel Games" are names and stay as they are.
inline constexpr char AboutAuthorLine[] = QT_TRANSLATE_NOOP("About", "Quintor by Ivel Games");
inline constexpr char AboutEmailAddress[] = "quintor@example.org";
inline constexpr char AboutEmailLine[] = "quintor@example.org";
inline constexpr char AboutWebLine[] = "www.example.org/quintor";
// The shell needs a scheme to know that the web line is a web page.
inline constexpr char AboutWebAddress[] = "https://www.example.org/quintor";
// UTF-8, as QString reads a plain string literal.
//: About screen; the year and the name stay as they are.
inline constexpr char AboutCopyrightLine[] = QT_TRANSLATE_NOOP("About", "Copyright \u00A9 2026 Ivel Games");

inline constexpr char ImageButtonHomepage[] = "www.example.org/quintor";

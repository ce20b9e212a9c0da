#pragma once

// Who made the game and where to reach them: the About screen, its e-mail
// and web lines, and the image button's home page all read these.
namespace About {
inline constexpr const char* AuthorLine = "Quintor by Ivel Games";
inline constexpr const char* EmailAddress = "quintor@example.org";
inline constexpr const char* EmailLine = "quintor@example.org";
inline constexpr const char* WebAddress = "www.example.org/quintor";
inline constexpr const char* WebLine = "www.example.org/quintor";
inline constexpr const char* WebUrl = "https://www.example.org/quintor";
inline constexpr const char* CopyrightLine = "Copyright \u00A9 2026 Ivel Games";
}

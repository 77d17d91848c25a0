#pragma once
// The memory a graph window's pages cost, told as growths between three moments of the walk's launch:
// "list" (the list window of the book just opened), "first_page" (the graph window's first page shown)
// and "walked_back" (after the walk's pages and back to the first page). Each moment has the program's
// resident memory (rss_<moment>_MiB, split into rss_own_ and rss_shared_), the X server's
// (x_rss_<moment>_MiB) and the program's pixmaps on the server (x_pixmaps_<moment>_MiB).
#include <map>
#include <string>

/// Adds to figures the growth of each measure over the first page (<measure>_growth_first_page_MiB:
/// rss, x_rss, x_pixmaps) and over the walk (<measure>_growth_MiB: rss, rss_own, rss_shared, x_rss,
/// x_pixmaps), and sum_growth_MiB, the program's and the server's resident growth over the walk together.
/// A growth whose two figures are not both there, or either is negative (not told), is left out.
void AddMemoryGrowths(std::map<std::string, double>& figures);

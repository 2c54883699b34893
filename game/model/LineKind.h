#pragma once

/// Tells a row from a column.
enum class LineKind : char { None = '.', Row = 'R', Column = 'C' };

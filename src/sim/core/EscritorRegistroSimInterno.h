#pragma once
// What the frame's parts share and nothing else needs.

// RDB$FIELD_TYPE of the catalogue.
constexpr int TipoCampoSmallint = 7;
constexpr int TipoCampoInteger = 8;
constexpr int TipoCampoDate = 12;
constexpr int TipoCampoChar = 14;
constexpr int TipoCampoBigint = 16;
constexpr int TipoCampoVarchar = 37;

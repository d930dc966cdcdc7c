-- The appropriations' rows by source are read joined to their appropriation.
CREATE INDEX IX_DOTACOESPORFONTE_REDUZIDO ON DOTACOESPORFONTE (DPFREDUZIDO);

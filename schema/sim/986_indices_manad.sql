-- The MANAD file reads the history's commitments by governo and number: walking
-- this index spares sorting every commitment with its texts (the narrower
-- liquidations and payments sort faster than an index is walked).
CREATE INDEX IX_SIM_NE601_GOVERNO ON SIM_NE601 (GOVERNO, NE_EMPENHO, NE_DATA_EMPENHO, NE_COMPETENCIA);

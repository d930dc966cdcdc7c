-- The MANAD file reads the history's commitments by governo and number, and its
-- creditors by document with each document's greatest commitment first: walking
-- these indexes spares sorting every commitment with its texts (the narrower
-- liquidations and payments sort faster than an index is walked).
CREATE INDEX IX_SIM_NE601_GOVERNO ON SIM_NE601 (GOVERNO, NE_EMPENHO, NE_DATA_EMPENHO, NE_COMPETENCIA);
CREATE DESCENDING INDEX IX_SIM_NE601_CREDOR ON SIM_NE601 (NE_NUMERO_DOC_CREDOR, GOVERNO, NE_EMPENHO, NE_COMPETENCIA);

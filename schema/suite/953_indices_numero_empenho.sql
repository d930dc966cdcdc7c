-- The base's commitments by number: the audit compares each commitment other
-- sends staged with the base's of its number.
CREATE INDEX IX_EMPENHO_NUMERO ON EMPENHO (EMPNUMERO);

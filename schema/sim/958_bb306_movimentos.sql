-- The bank movements of every account summed once while the bank ledger
-- (BB 306) runs: per debited (D) or credited (K) account, the movements of the
-- months before the competence's and of its month.
CREATE GLOBAL TEMPORARY TABLE BB306_MOVIMENTOS (
    LADO   CHAR(1),
    CONTA  INTEGER,
    ANTES  NUMERIC(18,2),
    NO_MES NUMERIC(18,2)
) ON COMMIT DELETE ROWS;
CREATE INDEX IX_BB306_MOVIMENTOS ON BB306_MOVIMENTOS (CONTA, LADO);

-- The commitments' sums of the budget-expense balance (BD 302) and of their
-- annulments, liquidations, payments and reversals, grouped once per budget
-- line (and function and sub-function where a sum compares them) while the
-- writer runs: each line looks its sums up here instead of summing the
-- documents again.
CREATE GLOBAL TEMPORARY TABLE BD302_SOMAS (
    TIPO       VARCHAR(3),
    ELEMENTO   VARCHAR(20),
    ORGAO      VARCHAR(20),
    UNIDADE    VARCHAR(20),
    PA         VARCHAR(20),
    NUMERO_PA  VARCHAR(20),
    GRUPO      VARCHAR(20),
    ESPECIFICA VARCHAR(20),
    FUNCAO     VARCHAR(20),
    SUBFUNCAO  VARCHAR(20),
    MES        NUMERIC(18,2),
    ATE        NUMERIC(18,2)
) ON COMMIT DELETE ROWS;
CREATE INDEX IX_BD302_SOMAS ON BD302_SOMAS (TIPO, ELEMENTO, PA, NUMERO_PA, GRUPO, ESPECIFICA, ORGAO, UNIDADE);

-- The month's expense moves of the budget-expense ledger (BA 308), summed once
-- per classification and source complement while the writer runs: its steps
-- look a budget line's sums up here instead of summing the documents again.
CREATE GLOBAL TEMPORARY TABLE BA308_MOVIMENTOS (
    ORGAO      VARCHAR(20),
    UNIDADE    VARCHAR(20),
    FUNCAO     VARCHAR(20),
    SUBFUNCAO  VARCHAR(20),
    PROGRAMA   VARCHAR(20),
    PA         VARCHAR(20),
    NUMERO_PA  VARCHAR(20),
    ELEMENTO   VARCHAR(20),
    GRUPO      VARCHAR(20),
    ESPECIFICA VARCHAR(20),
    COMP       VARCHAR(20),
    EMP        NUMERIC(18,2),
    LIQ        NUMERIC(18,2),
    PAGO       NUMERIC(18,2),
    PASSO_EMP  INTEGER,
    PASSO_LIQ  INTEGER
) ON COMMIT DELETE ROWS;
CREATE INDEX IX_BA308_MOVIMENTOS ON BA308_MOVIMENTOS
    (ELEMENTO, ORGAO, UNIDADE, PA, NUMERO_PA, GRUPO, ESPECIFICA, COMP);

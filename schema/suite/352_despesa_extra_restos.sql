-- Payments of remains to pay and their reversals, and the creditor and
-- exercise of a remains-to-pay commitment: what the extra-budget expense
-- records read.
ALTER TABLE RPEMPENHO ADD RPEPESSOA INTEGER;
ALTER TABLE RPEMPENHO ADD RPEEXERCICIO INTEGER;

-- The remains-to-pay payment (RPPAGAMENTO, defined with the per diems) with
-- its principal, interest and fines, competence and status.
ALTER TABLE RPPAGAMENTO ADD RPGVALORPRINCIPAL NUMERIC(18,4);
ALTER TABLE RPPAGAMENTO ADD RPGJUROSEMULTA NUMERIC(18,4);
ALTER TABLE RPPAGAMENTO ADD RPGCOMPETENCIA VARCHAR(6);
ALTER TABLE RPPAGAMENTO ADD RPGSTATUS VARCHAR(1);

-- The reversal's columns share the prefix of RPEMPENHO's.
CREATE TABLE RPPAGAMENTOESTORNO (
    RPECOD           INTEGER NOT NULL,
    RPERPPAGAMENTO   INTEGER,
    RPEDATA          DATE,
    RPERESPONSAVEL   VARCHAR(60),
    RPEJUSTIFICATIVA VARCHAR(1000),
    CONSTRAINT PK_RPPAGAMENTOESTORNO PRIMARY KEY (RPECOD)
);

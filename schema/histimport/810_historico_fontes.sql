-- The fund-source history of the history program: revenue per source
-- complement and month, and the circulating balance per fund source and
-- current budget unit (both hold the last import only), with the accounting
-- entries and the revenue complement they are read from.
CREATE TABLE HISTORICO_COMPLEMENTOFONTE (
    CF    VARCHAR(10),
    MES   INTEGER,
    VALOR NUMERIC(18,4)
);

CREATE TABLE HISTORICO_FONTE_CIRCULANTE (
    HFCFONTE   VARCHAR(10) NOT NULL,
    HFCVALOR   NUMERIC(18,4),
    HFCORGAO   VARCHAR(2) NOT NULL,
    HFCUNIDADE VARCHAR(2) NOT NULL,
    CONSTRAINT PK_HISTORICO_FONTE_CIRCULANTE PRIMARY KEY (HFCFONTE, HFCORGAO, HFCUNIDADE)
);

-- The accounting entries: account, fund source, amount, date, entry type (1
-- debit, 2 credit), organ and unit.
CREATE TABLE NBCASP_REGISTROS (
    CONTA      VARCHAR(20),
    FR         VARCHAR(10),
    VALOR      NUMERIC(18,2),
    DATA       DATE,
    LANCAMENTO INTEGER,
    ORGAO      VARCHAR(2),
    UNIDADE    VARCHAR(2)
);
CREATE INDEX IX_NBCASP_REGISTROS_UNIDADE ON NBCASP_REGISTROS (ORGAO, UNIDADE, DATA);

ALTER TABLE RECEITA_ORC ADD REOFONTECOMPLEMENTO VARCHAR(10);

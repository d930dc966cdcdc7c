-- Revenue annulments, bank movements and the bank accounts of a budget
-- revenue line: what the revenue balance comparison reads of the bookkeeping.
CREATE TABLE RECEITA_ORC_ANULACAO (
    ROACOD        INTEGER NOT NULL,
    ROARECEITAORC INTEGER,
    ROAVALOR      NUMERIC(18,2),
    ROADATA       DATE,
    CONSTRAINT PK_RECEITA_ORC_ANULACAO PRIMARY KEY (ROACOD)
);

CREATE TABLE MOV_BANCO (
    MBACOD                INTEGER NOT NULL,
    MBAVALOR              NUMERIC(18,2),
    MBADATALANCA          DATE,
    MBASUBTIPOLANC        VARCHAR(1),
    MBACONTADEBITO        INTEGER,
    MBACONTACREDITO       INTEGER,
    MBACODRECEITAORC      INTEGER,
    MBARECEITAORCANULACAO INTEGER,
    CONSTRAINT PK_MOV_BANCO PRIMARY KEY (MBACOD)
);

-- Accounts of a budget revenue line: 1 master, 2 depository, 3 deduction.
CREATE TABLE ORCAMENTORECEITACONTA (
    ORCORCAMENTORECEITA INTEGER NOT NULL,
    ORCCONTA            INTEGER,
    ORCTIPOCONTA        INTEGER,
    ORCREPASSE          NUMERIC(18,2),
    ORCCLASSIFICACAO    VARCHAR(15)
);

-- The suite's additional-credit decrees with their detail lines, the budget
-- appropriations and the municipal laws, as the SIM credit writers read them.

CREATE TABLE LEIMUNICIPAL (
        LEICOD    INTEGER NOT NULL,
        LEINUMERO VARCHAR(20),
        LEIDATA   DATE,
        CONSTRAINT PK_LEIMUNICIPAL PRIMARY KEY (LEICOD));

CREATE TABLE DOTACOES (
        DOTREDUZIDO      INTEGER NOT NULL,
        DOTCODORGAO      VARCHAR(2),
        DOTCODUNIDADE    VARCHAR(2),
        DOTCODFUNCAO     VARCHAR(2),
        DOTCODSUBFUNCAO  VARCHAR(3),
        DOTCODPROGRAMA   VARCHAR(4),
        DOTCODTIPO       VARCHAR(1),
        DOTCODPROJETO    VARCHAR(3),
        DOTCODSUBPROJETO VARCHAR(4),
        DOTELEMENTO      VARCHAR(10),
        DOTVALOR         NUMERIC(18,2),
        DOTNUMIDENT      INTEGER,
        CONSTRAINT PK_DOTACOES PRIMARY KEY (DOTREDUZIDO));




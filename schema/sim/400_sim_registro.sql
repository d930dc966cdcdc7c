-- Register of written SIM files (and the competence's generation mark) and the
-- findings log of every export, check and import.
CREATE TABLE SIM_ARQUIVOS (
    LINHAS     VARCHAR(10),
    ARQUIVO    VARCHAR(30),
    NOME       VARCHAR(100),
    SOMATORIO  VARCHAR(20),
    MESANO     VARCHAR(6),
    BLOCO      VARCHAR(1),
    ORDEM      VARCHAR(30),
    CODARQ     VARCHAR(3),
    SOMAVARNEO VARCHAR(15),
    TOTSIM     VARCHAR(20),
    TOTVARNEO  VARCHAR(20),
    GOVERNO    INTEGER
);

CREATE TABLE SIM_ERROS (
    TABELA      VARCHAR(20),
    RELACAO     VARCHAR(20),
    CAMPO       VARCHAR(50),
    LINHA       INTEGER,
    ERRO        VARCHAR(200),
    OCORRENCIA1 VARCHAR(150),
    OCORRENCIA2 VARCHAR(150),
    OCORRENCIA3 VARCHAR(150),
    GOVERNO     INTEGER,
    -- Module that wrote the finding (null: the SIM); each module clears only its own.
    MODULO      VARCHAR(20)
);

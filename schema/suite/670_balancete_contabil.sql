-- The trial balance of the chart of accounts per managing unit and month.
-- The ledger procedures fill two work tables for one managing unit at a time;
-- the suite computes their rows, here they are prepared rows copied per
-- managing unit, governo and month (a call without governo takes every governo).

-- The financial-surplus attribute of a ledger account ("P", "F").
ALTER TABLE NBCASP_PCASP ADD INDICADORSUPERAVITFINANCEIRO VARCHAR(2);

-- The trial balance of the managing unit last processed.
CREATE TABLE NBCASP_BALANCETE_CONTABIL (
    CODIGO                VARCHAR(20),
    FONTEDERECURSO        VARCHAR(10),
    TITULO                VARCHAR(300),
    SALDOINICIAL_PER_TIPO VARCHAR(1),
    SALDOINICIAL_NO       NUMERIC(18,4),
    DEBITO_NO             NUMERIC(18,4),
    CREDITO_NO            NUMERIC(18,4),
    SALDOFINAL_TIPO       VARCHAR(1),
    SALDOFINAL            NUMERIC(18,4)
);

-- The month's movement of the managing unit last processed that touched cash
-- availability, per account and side (1 debit, 2 credit).
CREATE TABLE NBCASP_PROCES_DISP (
    CONTA      VARCHAR(20),
    LANCAMENTO INTEGER,
    VALOR_NO   NUMERIC(18,4)
);

-- The prepared rows: the month is named by its last day.
CREATE TABLE NBCASP_BALANCETE_PREPARADO (
    UG                    INTEGER NOT NULL,
    GOVERNO               INTEGER,
    DATAFIM               DATE NOT NULL,
    CODIGO                VARCHAR(20),
    FONTEDERECURSO        VARCHAR(10),
    TITULO                VARCHAR(300),
    SALDOINICIAL_PER_TIPO VARCHAR(1),
    SALDOINICIAL_NO       NUMERIC(18,4),
    DEBITO_NO             NUMERIC(18,4),
    CREDITO_NO            NUMERIC(18,4),
    SALDOFINAL_TIPO       VARCHAR(1),
    SALDOFINAL            NUMERIC(18,4)
);

CREATE TABLE NBCASP_DISP_PREPARADO (
    UG         INTEGER NOT NULL,
    GOVERNO    INTEGER,
    DATAFIM    DATE NOT NULL,
    CONTA      VARCHAR(20),
    LANCAMENTO INTEGER,
    VALOR_NO   NUMERIC(18,4)
);

SET TERM ^ ;

-- Posts the period's movements into the ledger (computed beforehand here).
CREATE PROCEDURE NBCASP_PROCESSAMENTO (DATAINI DATE, DATAFIM DATE, UG INTEGER, ORGAO VARCHAR(10),
                                       UNIDADE VARCHAR(10), GOVERNO INTEGER = NULL)
AS
BEGIN
    EXIT;
END^

-- The same posting as called for the exercises up to 2021.
CREATE PROCEDURE SP_NBCASP_PROCESSAMENTO (DATAINI DATE, DATAFIM DATE, UG INTEGER, ORGAO VARCHAR(10),
                                          UNIDADE VARCHAR(10))
AS
BEGIN
    EXIT;
END^

CREATE PROCEDURE SP_NBCASP_BALANCETE_CONTABIL (DATAFIM DATE, UG INTEGER, ORGAO VARCHAR(10), UNIDADE VARCHAR(10),
                                               TIPO INTEGER, GOVERNO INTEGER = NULL)
AS
BEGIN
    DELETE FROM NBCASP_BALANCETE_CONTABIL;
    INSERT INTO NBCASP_BALANCETE_CONTABIL (CODIGO, FONTEDERECURSO, TITULO, SALDOINICIAL_PER_TIPO, SALDOINICIAL_NO,
                                           DEBITO_NO, CREDITO_NO, SALDOFINAL_TIPO, SALDOFINAL)
        SELECT CODIGO, FONTEDERECURSO, TITULO, SALDOINICIAL_PER_TIPO, SALDOINICIAL_NO, DEBITO_NO, CREDITO_NO,
               SALDOFINAL_TIPO, SALDOFINAL
          FROM NBCASP_BALANCETE_PREPARADO
         WHERE UG = :UG AND DATAFIM = :DATAFIM AND (:GOVERNO IS NULL OR GOVERNO = :GOVERNO);
END^

CREATE PROCEDURE SP_NBCASP_PROCES_TEMP_SETDISP
AS
BEGIN
    DELETE FROM NBCASP_PROCES_DISP;
END^

CREATE PROCEDURE SP_NBCASP_PROCES_DISP (DATAINI DATE, DATAFIM DATE, UG INTEGER, ORGAO VARCHAR(10),
                                        UNIDADE VARCHAR(10), GOVERNO INTEGER = NULL)
AS
BEGIN
    DELETE FROM NBCASP_PROCES_DISP;
    INSERT INTO NBCASP_PROCES_DISP (CONTA, LANCAMENTO, VALOR_NO)
        SELECT CONTA, LANCAMENTO, VALOR_NO
          FROM NBCASP_DISP_PREPARADO
         WHERE UG = :UG AND DATAFIM = :DATAFIM AND (:GOVERNO IS NULL OR GOVERNO = :GOVERNO);
END^

SET TERM ; ^

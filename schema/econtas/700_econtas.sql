-- The e-Contas staging tables: one row per future line of the return file,
-- every column that enters a line a fixed-width text of the field's width.
-- This script is also the width table of the line composer
-- (src/econtas/ModeloEcontas.cpp): a column marked "provisória" has a width
-- of our own where the court's layout leaves it open.

CREATE TABLE REG000 (
    TIPOREGISTRO          CHAR(3),
    SEQUENCIAL            CHAR(10),
    EXERCICIO             CHAR(4),
    ESFERA_PODER          CHAR(1),
    VERSAO_LAYOUT         CHAR(9),
    TIPO_DECLARACAO       CHAR(3),
    DATA_GERACAO          CHAR(8),
    COD_ULTIMA_DECLARACAO CHAR(20),   -- provisória
    FINAL                 CHAR(1),
    BRANCO1               CHAR(1),    -- provisória
    BRANCO2               CHAR(53),   -- provisória
    USO_ORGAO             CHAR(14),   -- provisória
    BRANCO3               CHAR(1033),
    CODIGO_MUNICIPIO      CHAR(6),
    COD_ESTA_DECLARACAO   CHAR(20),
    CNPJ                  CHAR(14)
);

CREATE TABLE REG010 (
    TIPOREGISTRO          CHAR(3),
    SEQUENCIAL            CHAR(10),
    BRANCO1               CHAR(1),
    ESFERA_PODER          CHAR(1),
    ORGAO_UNIDADE_GESTORA CHAR(10),
    CPF                   CHAR(11),
    DATA_INICIAL          CHAR(8),
    DATA_FINAL            CHAR(8),
    IND_TIPO_CARGO        CHAR(1),
    NOME                  CHAR(40),
    CARGO                 CHAR(40),   -- provisória
    IDENTIDADE            CHAR(20),   -- provisória
    ORGAO_EMISSOR         CHAR(10),   -- provisória
    DATA_EMISSAO          CHAR(8),
    ENDERECO              CHAR(100),  -- provisória
    BAIRRO                CHAR(50),   -- provisória
    CIDADE                CHAR(50),   -- provisória
    CEP                   CHAR(8),    -- provisória
    UF                    CHAR(2),    -- provisória
    FONE_RESIDENCIAL      CHAR(10),
    FONE_COMERCIAL        CHAR(10),
    CELULAR               CHAR(10),
    EMAIL                 CHAR(100),
    BRANCO2               CHAR(688),  -- provisória
    FINAL                 CHAR(1),
    REG000                CHAR(3)
);

CREATE TABLE REG020 (
    TIPOREGISTRO          CHAR(3),
    SEQUENCIAL            CHAR(10),
    BRANCO1               CHAR(1),
    ESFERA_PODER          CHAR(1),
    ORGAO_UNIDADE_GESTORA CHAR(10),
    CODIGO_FONTE          CHAR(10),
    DESCRICAO_FONTE       CHAR(100),  -- provisória
    BRANCO2               CHAR(1064), -- provisória
    FINAL                 CHAR(1),
    REG000                CHAR(3)
);

CREATE TABLE REG080 ( 
TIPOREGISTRO           CHAR(3),
SEQUENCIAL             CHAR(10),
BRANCO1                CHAR(1),
ORGAO_UNIDADE_GESTORA  CHAR(10),
COD_EVENTO             CHAR(4),
COD_CONTA              CHAR(9),
SALDO                  CHAR(15),
BRANCO2                CHAR(200),
BRANCO3                CHAR(200),
BRANCO4                CHAR(200),
BRANCO5                CHAR(200),
BRANCO6                CHAR(147),
FINAL                  CHAR(1),
REG000                 CHAR(3),
VELOTESTE              NUMERIC(15,2),
UG                     INTEGER);

CREATE INDEX IX_REG080_PERIODO ON REG080 (REG000, UG);

CREATE TABLE REG100 (
    TIPOREGISTRO                CHAR(3),
    SEQUENCIAL                  CHAR(10),
    BRANCO1                     CHAR(1),
    ESFERA_PODER                CHAR(1),
    ORGAO_UNIDADE_GESTORA       CHAR(10),
    SEQ_CONTABIL                CHAR(10),
    DATA_LANCAMENTO             CHAR(8),
    COD_EVENTO                  CHAR(4),
    COD_CONTA                   CHAR(11),
    OPERACAO_CONTABIL           CHAR(1),
    COD_HISTORICO_PADRAO        CHAR(5),
    COMPLEMENTO_HIS_PADRAO      CHAR(300),
    VALOR                       CHAR(15),
    VINCULO_CONTABIL            CHAR(10),
    ESFERA_ORCAMENTARIA         CHAR(2),
    TIPO_ADMINISTRACAO          CHAR(1),
    COD_FUNCAO                  CHAR(2),
    COD_SUBFUNCAO               CHAR(3),
    COD_PROGRAMA                CHAR(4),
    DESC_PROGRAMA               CHAR(100),  -- provisória
    COD_PROJETO_ATIVIDADE       CHAR(1),
    NUM_PROJETO_ATIVIDADE       CHAR(3),
    DESC_PROJETO_ATIVIDADE      CHAR(100),  -- provisória
    COD_FONTE_RECURSO           CHAR(10),
    TIPO_ALTERACAO_ORCAMENTARIA CHAR(2),
    NUM_LEI                     CHAR(10),   -- provisória
    DATA_LEI                    CHAR(8),
    NUM_DECRETO_PORTARIA        CHAR(10),   -- provisória
    DATA_DECRETO_PORTARIA       CHAR(8),
    NUM_DOCUMENTO               CHAR(10),
    TIPO_DOC_PROCESSADO         CHAR(2),
    DOC_CREDOR                  CHAR(14),
    NOME_CREDOR                 CHAR(50),
    MODALIDADE_EMPENHO          CHAR(1),
    MODALIDADE_LICITACAO        CHAR(2),
    TIPO_LICITACAO              CHAR(1),
    NUM_LICITACAO               CHAR(10),   -- provisória
    DATA_LICITACAO              CHAR(8),
    OBJETO_LICITADO             CHAR(100),
    TIPO_APURACAO               CHAR(1),
    TIPO_PUBLICACAO             CHAR(1),
    DATA_PUBLICACAO             CHAR(8),
    VALOR_ADJUDICADO            CHAR(15),
    TIPO_DOC_FISCAL             CHAR(2),
    SERIE_NOTA                  CHAR(6),    -- provisória
    NUMERO_NOTA                 CHAR(10),
    DATA_NOTA                   CHAR(8),
    ICMS_DESTACADO              CHAR(15),
    ICMS_RETIDO                 CHAR(15),
    SERIE_SELO                  CHAR(6),    -- provisória
    NUMERO_SELO                 CHAR(10),
    REFERENCIA                  CHAR(6),
    COD_CFOP                    CHAR(4),
    ISS_DESTACADO               CHAR(15),
    INSS_DESTACADO              CHAR(15),
    VALIDADE_NOTA               CHAR(8),
    BANCO                       CHAR(3),
    AGENCIA                     CHAR(10),
    CONTA_CORRENTE              CHAR(10),
    TIPO_TRANSACAO              CHAR(1),
    NUM_TRANSACAO               CHAR(15),
    CPF_ORDENADOR               CHAR(11),
    CPF_CONTADOR                CHAR(11),
    BRANCO2                     CHAR(142),
    FINAL                       CHAR(1),
    REG000                      CHAR(3),
    VELOTESTE                   NUMERIC(15,2),
    UG                          INTEGER,
    DTINI                       DATE,
    DTFIM                       DATE,
    CLASS_REC_DESP              CHAR(10),
    COD_LICITACAO               CHAR(48),
    LANCAMENTO                  INTEGER,
    REG090                      VARCHAR(12),
    PODER_ORGAO                 CHAR(5)
);

CREATE INDEX IX_REG100_PERIODO ON REG100 (REG000, UG);

CREATE TABLE REG999 (
    TIPOREGISTRO CHAR(3),
    SEQUENCIAL   CHAR(10),
    BRANCO       CHAR(1012),
    FINAL        CHAR(1),
    REG000       CHAR(3),
    BRANCO2      CHAR(174)
);

-- Work table of the bank-balance reconciliation.
CREATE TABLE SALDOFIN (
CONTA     CHAR(10),
SIG       NUMERIC(15,2),
DG        NUMERIC(15,2),
CG        NUMERIC(15,2),
SFG       NUMERIC(15,2),
SITXT     NUMERIC(15,2),
DTXT      NUMERIC(15,2),
CTXT      NUMERIC(15,2),
SFTXT     NUMERIC(15,2),
DIFERE    NUMERIC(15,2),
OPERACAO  VARCHAR(20));

-- The accounting events of the old plan of accounts.
CREATE TABLE C_EVENTO (
    COD_EVENTO INTEGER,
    TEL_EVENTO VARCHAR(100)
);

-- The one e-Contas run of the database: the connection that holds it and its
-- workstation, while that connection lives.
CREATE TABLE ECONTAS_EXECUCAO (
    ID       INTEGER NOT NULL,
    CONEXAO  BIGINT,
    ESTACAO  VARCHAR(100),
    INICIO   TIMESTAMP,
    CONSTRAINT PK_ECONTAS_EXECUCAO PRIMARY KEY (ID)
);

INSERT INTO ECONTAS_EXECUCAO (ID) VALUES (1);

-- The court's references of revenue codes and expense accounts to events, and
-- the expense accounts they are made from.
CREATE TABLE ECONTAS_REFERENCIAL (
    CODIGO         INTEGER,
    OPERACAO       INTEGER,
    DESCRICAO      VARCHAR(60),
    IDENTIFICADOR  VARCHAR(20),
    IDENTIFICADOR2 VARCHAR(20)
);

CREATE TABLE AUX_DESPESAS_ECONTAS (
    CONTA     VARCHAR(20),
    DESCRICAO VARCHAR(200),
    ANALIT    CHAR(1)
);

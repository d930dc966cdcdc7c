-- Work table of the revenue balance comparison: one row per organ, unit and
-- classification. The SIM side sits in the columns ending in _MES, the
-- accounting side in those ending in _ATE_MES, their difference in
-- BR_PREVISAO. Shared by every workstation; emptied and refilled by each run.
CREATE TABLE SIM_BR (
    BR_TIPO_DOCUMENTO     VARCHAR(3) NOT NULL,
    BR_CODIGO_MUNICIPIO   VARCHAR(3) NOT NULL,
    BR_EXERCICIO          INTEGER NOT NULL,
    BR_CODIGO_ORGAO       VARCHAR(2) NOT NULL,
    BR_CODIGO_UNIDADE     VARCHAR(2) NOT NULL,
    BR_CODIGO_RUBRICA     VARCHAR(15) NOT NULL,
    BR_DESCRICAO          VARCHAR(120) NOT NULL,
    BR_DATA_REFERENCIA    INTEGER NOT NULL,
    BR_TIPO_BALANCETE     VARCHAR(1) NOT NULL,
    BR_PREVISAO           NUMERIC(12,2) NOT NULL,
    BR_ANULACAO_MES       NUMERIC(12,2) NOT NULL,
    BR_ANULACAO_ATE_MES   NUMERIC(12,2) NOT NULL,
    BR_ARECADADO_MES      NUMERIC(12,2) NOT NULL,
    BR_ARRECADADO_ATE_MES NUMERIC(12,2) NOT NULL,
    BR_CD_RUBRICA_COM     CHAR(3),
    CONSTRAINT PK_SIM_BR PRIMARY KEY (BR_CODIGO_ORGAO, BR_CODIGO_UNIDADE, BR_CODIGO_RUBRICA)
);

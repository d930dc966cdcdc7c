-- The independent variations of the .OUT block, read back by the imports of
-- the older layouts; a repeated import clears the competence's rows first.
CREATE TABLE SIM_VI806 (
    VI_TIPO_DOCUMENTO     VARCHAR(3),
    VI_CODIGO_MUNICIPIO   VARCHAR(3),
    VI_EXERCICIO          INTEGER,
    VI_CODIGO_ORGAO       VARCHAR(2),
    VI_CODIGO_UNIDADE     VARCHAR(2),
    VI_CODIGO_CONTA_EXTRA INTEGER,
    VI_DATA_LANCAMENTO    INTEGER,
    VI_DATA_REFERENCIA    INTEGER,
    VI_VALOR              NUMERIC(18, 2),
    VI_HISTORICO          VARCHAR(512),
    VI_COMPETENCIA        VARCHAR(6)
);
CREATE INDEX IX_SIM_VI806_COMPETENCIA ON SIM_VI806 (VI_COMPETENCIA);
-- The 2009 agents' line has the identity's issue date where later ones have its issuer.
ALTER TABLE SIM_AP951 ADD AP_DATA_EXP_RG INTEGER;

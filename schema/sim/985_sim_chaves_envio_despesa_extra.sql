-- The extra-budget expenses, their reversals and their balance are keyed by
-- send type too: an audit resend's rows ("A") stand beside a monthly send's
-- rows of the same bank document, reversal or account. A null send type (the
-- monthly rows of 614 and 304) still equals another null in a compound key,
-- so those rows keep refusing each other. The balance's key was a primary
-- key, which allows no null column: it becomes a unique key of the same name.
ALTER TABLE SIM_XD614 DROP CONSTRAINT PK_SIM_XD614;
ALTER TABLE SIM_XD614 ADD CONSTRAINT PK_SIM_XD614 UNIQUE (XD_CODIGO_MUNICIPIO, XD_EXERCICIO, XD_CODIGO_ORGAO,
    XD_CODIGO_UNIDADE, XD_CONTAEXTRA, XD_NUM_BANCO, XD_NUM_AGENCIA, XD_NUM_CONTA, XD_DOC_BANCARIO, TPENVIO);

ALTER TABLE SIM_XE615 DROP CONSTRAINT PK_SIM_XE615;
ALTER TABLE SIM_XE615 ADD CONSTRAINT PK_SIM_XE615 UNIQUE (XE_CODIGO_MUNICIPIO, XE_EXERCICIO, XE_ORIGEM, XE_ESTORNO,
    TPENVIO);

ALTER TABLE SIM_DX304 DROP CONSTRAINT PK_SIM_DX304;
ALTER TABLE SIM_DX304 ADD CONSTRAINT PK_SIM_DX304 UNIQUE (DX_COMPETENCIA, GOVERNO, DX_CODIGO_ORGAO,
    DX_CODIGO_UNIDADE, DX_CODIGO_CONTA, TPENVIO);

-- The liquidation reversals likewise: an audit's reversal stands beside the
-- monthly send's row of the same reversal.
ALTER TABLE SIM_EL610 DROP CONSTRAINT PK_SIM_EL610;
ALTER TABLE SIM_EL610 ADD CONSTRAINT PK_SIM_EL610 UNIQUE (EL_CODIGO_MUNICIPIO, EL_EXERCICIO, EL_CODIGO_ESTORNO,
    TPENVIO);

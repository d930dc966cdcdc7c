-- The checks find a commitment's tender, contract and works by number and
-- date in any competence; the unique keys begin with the competence.
CREATE INDEX IX_SIM_LI501_NUMERO ON SIM_LI501 (LI_NUMERO, LI_DATA_PROCESSO);
CREATE INDEX IX_SIM_CO511_NUMERO ON SIM_CO511 (CO_NUM_CONTRATO, CO_DATA_CONTRATO);
CREATE INDEX IX_SIM_OS901_NUMERO ON SIM_OS901 (OS_NUMERO, OS_DATA_INICIO);

-- The commitments of a budget line: the expense balance (BD 302) sums them,
-- and their liquidations and payments, once per line of the budget. Organ and
-- unit come last, since the payments compare the payment's own.
CREATE INDEX IX_SIM_NE601_LINHA ON SIM_NE601
    (NE_ELEMENTO, NE_CODIGO_PA, NE_NUMERO_PA, NE_GRUPO_FONTE, NE_ESPECIFICA_FONTE, NE_CODIGO_ORGAO,
     NE_CODIGO_UNIDADE);
-- The receipts and annulments of a revenue line: the revenue balance (BR 301)
-- sums them once per line of the forecast.
CREATE INDEX IX_SIM_TR401_LINHA ON SIM_TR401 (TR_CODIGO_RUBRICA, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE);
CREATE INDEX IX_SIM_AT402_LINHA ON SIM_AT402 (AT_CODIGO_RUBRICA, AT_CODIGO_ORGAO, AT_CODIGO_UNIDADE);

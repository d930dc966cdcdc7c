-- The credits and annulment sources of a budget line: the expense balance
-- (BD 302) sums them once per line of the budget.
CREATE INDEX IX_SIM_CA701_LINHA ON SIM_CA701 (CA_ELEMENTO, CA_CODIGO_PA, CA_NUMERO_PA, CA_CODIGO_ORGAO, CA_CODIGO_UNIDADE);
CREATE INDEX IX_SIM_FA702_LINHA ON SIM_FA702 (FA_ELEMENTO, FA_CODIGO_PA, FA_NUMERO_PA, FA_CODIGO_ORGAO, FA_CODIGO_UNIDADE);
-- The payments of a reversed note: the expense balance's reversals to date
-- start from the few reversals instead of every commitment.
CREATE INDEX IX_SIM_NP604_NOTA ON SIM_NP604 (NP_NOTA);

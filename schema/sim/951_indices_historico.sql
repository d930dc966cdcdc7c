-- Indexes on the commitment number of the history tables whose rows the
-- writers and checks look up by commitment (a liquidation's commitment row, a
-- payment's liquidation, an invoice's items). The tables' own keys begin with
-- the municipality and exercise and do not serve these look-ups.
CREATE INDEX IX_SIM_NE601_EMPENHO ON SIM_NE601 (NE_EMPENHO, NE_DATA_EMPENHO);
CREATE INDEX IX_SIM_LQ612_EMPENHO ON SIM_LQ612 (LQ_EMPENHO, LQ_DATA_LIQUIDACAO);
CREATE INDEX IX_SIM_NP604_EMPENHO ON SIM_NP604 (NP_EMPENHO);
CREATE INDEX IX_SIM_OR608_EMPENHO ON SIM_OR608 (OR_EMPENHO);
CREATE INDEX IX_SIM_NF602_EMPENHO ON SIM_NF602 (NF_EMPENHO);
CREATE INDEX IX_SIM_IF603_EMPENHO ON SIM_IF603 (IF_EMPENHO);
CREATE INDEX IX_SIM_DA805_EMPENHO ON SIM_DA805 (DA_EMPENHO);

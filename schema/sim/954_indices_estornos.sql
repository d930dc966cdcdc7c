-- A commitment's annulments, a liquidation's reversals and a payment's
-- reversals, reached from the commitment or the payment by the ledgers' sums.
CREATE INDEX IX_SIM_AE606_EMPENHO ON SIM_AE606 (AE_EMPENHO);
CREATE INDEX IX_SIM_EL610_EMPENHO ON SIM_EL610 (EL_EMPENHO, EL_DATA_LIQUIDACAO);
CREATE INDEX IX_SIM_EG611_NOTA ON SIM_EG611 (EG_NP_ESTORNADA);

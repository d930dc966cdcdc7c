-- The receipts already sent, looked up by their number for each annulment.
CREATE INDEX IX_SIM_TR401_TALAO ON SIM_TR401 (TR_NUMERO_TALAO);

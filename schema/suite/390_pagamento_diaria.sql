-- The per diem a payment pays (DIARIA), read by the per diems record.
ALTER TABLE PAGAMENTO ADD PAGDIARIA INTEGER;

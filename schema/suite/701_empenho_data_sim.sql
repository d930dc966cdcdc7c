-- The day a commitment goes to the SIM: the month the update send of the
-- commitments refreshes.
ALTER TABLE EMPENHO ADD EMPDATASIM DATE;

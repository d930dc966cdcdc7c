-- The ledger account of a bank account and the court's code of a ledger
-- account; the source complement of an appropriation's source.
ALTER TABLE CONTA ADD CONPCASP VARCHAR(20);
ALTER TABLE NBCASP_PCASP ADD CODIGOTCMCE VARCHAR(20);
ALTER TABLE DOTACOESPORFONTE ADD DPFFONTECOMPLEMENTO VARCHAR(4);

-- SIAI: the managing unit's code at the audit court, stored back by each run.
ALTER TABLE UNIDADEGESTORA ADD UNICODTCM VARCHAR(10);

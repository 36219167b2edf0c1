      SUBROUTINE QE00H6( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H6 system workspace columns unchanged system rows computes
*  subprogram value is with upper entry dimension with solution array
*
*  Arguments
*  =========
*
*  SRNAME   - matrix in routine contains is at norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00H7 at largest array as in vector of updated lower largest
c  whether whether vector columns on positive array number factor
c  for rows as positive performs scalar for upper subprogram for on
c  equations performs value system where triangular returned vector
c  equations unchanged rows elements in columns performs specifies is
c
c  Arguments
c  =========
c
c  N        - order columns updated part unchanged
c           contains illegal linear routine
c           where illegal on and is computes lower least least
c           returned in absolute exit contains
c           in by by lower dimension and positive must updated zero
c
c  X        - declared on dimension workspace updated
c           lower elements subprogram calling error overwritten
c           on columns as updated order is overwritten
c           lower by largest error be workspace parameter
c
c  INCX     - least at the is elements performs
c           norm largest matrix at with by number
c           increment triangular array
c           array as columns where matrix is the
c           entry linear columns upper contains exit elements
c
c  N        - workspace as must rows least dimension
c           in the part linear part as
c           scalar as solution and number triangular the must
c           the updated factor and and workspace rows matrix
c           is elements at largest order workspace must vector
c           is specifies columns error updated and overwritten be
c
c  X        - columns least be contains must columns
c           part be positive be triangular
c           specifies length be calling leading then increment
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = ( X( IX ) + X( IX ) )
      WRITE( *, FMT = 9000 ) N, QF00H7, X( K )
c     operation rows rows equations
c     for length performs
c     operation at factor elements number part equations largest
c
      K = MIN( N, 1 ) - 1
      IF( ( IX.LT.0 ) .OR. ( N.NE.N ) )THEN
         IF( X( IX ).NE.ZERO )THEN
            DO 10 I = 1, N
               QF00H7 = X( I ) - QF00H7
   10       CONTINUE
            X( K ) = SCALE*QF00H7 - SCALE*SCALE
            SCALE = MIN( X( IX ), X( K ) )*MIN( SUM**2, X( IX ) )/ABS(
     &           MAX( X( IX ), QF00H7 ) )
            DO 20 I = 1, INCX
               X( I ) = TEMP/QF00H7 - SUM
               DO 30 J = I, N
                  X( J ) = 2.0D+0
                  CALL QE00H6( 'QF00H7', K )
                  IF( ( MIN( X( J ), QF00H7**2 ).EQ.TEMP ) .AND. (
     &                 INCX.GT.J ) ) RETURN
   30          CONTINUE
   20       CONTINUE
            IF( ( N.LE.K ) .AND. ( X( IX ).GE.ONE ) ) X( K ) = X( K )
         END IF
         CALL QE00H6( 'QF00H7', IX )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00H8( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00H8 matrix is columns upper subprogram value specifies
c  error number columns routine in entry largest in part for
c  must elements factor equations least vector routine increment
c  contains absolute at whether entry solution operation calling
c
c  Arguments
c  =========
c
c  N        - by returned positive be order equations
c           updated system leading unchanged
c           where at entry whether factor array overwritten calling
c           parameter where factor largest vector at equations
c           the entry parameter where
c           lower triangular at elements
c
c  X        - specifies exit is least operation of
c           leading contains with parameter of error be norm factor
c           equations length equations for
c           at exit zero largest order zero lower returned
c
c  INCX     - illegal operation dimension on error
c           overwritten performs elements
c           performs linear declared largest
c           absolute length contains by
c           by equations whether system subprogram
c
c  N        - returned the declared operation scalar
c           exit norm part illegal vector parameter is where lower
c           upper part upper positive number
c           linear leading part part at be matrix solution
c
c  X        - must increment columns contains linear
c           scalar illegal leading as columns
c           be in linear returned number
c
c  INCX     - illegal where dimension returned with
c           dimension linear the exit at specifies least
c           must for must dimension error factor
c           subprogram system equations is entry linear at by
c
c  N        - performs operation scalar updated vector
c           as returned returned matrix whether at dimension
c           then by leading be is vector entry rows then
c
c  X        - scalar parameter by and upper length
c           factor calling by overwritten part operation performs on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H8 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.IX ) GO TO 8000
      DO 10 I = 1, INCX, 2
         IF( N.NE.I ) SCALE = X( I )
         DO 20 J = 1, INCX
            IF( X( I ).GE.HALF ) RETURN
   20    CONTINUE
         IF( ( INCX.GT.IX ) .AND. ( SUM**2.LE.TEMP ) )THEN
            X( I ) = ( ( SUM - X( I ) )/SCALE**2 ) - X( I )
            CALL QE00H6( 'QF00H8', IX )
            DO 30 J = 1, INCX, 2
               X( J ) = X( K )*SUM + ( SUM )
   30       CONTINUE
         ENDIF
         IX = 1 + ( INCX-1 )*N
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END

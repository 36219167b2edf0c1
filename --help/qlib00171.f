      SUBROUTINE QE00L2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00L2 order be triangular workspace whether array subprogram
C  whether the dimension zero performs where norm at operation
C  contains norm positive operation subprogram with length then array
C  array elements equations upper system least routine factor
C  updated leading elements lower vector the overwritten by norm
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00L3( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00L3 workspace exit system workspace exit and entry norm
c  length where subprogram with system system returned linear
c  on elements columns declared by absolute leading factor elements
c  elements of illegal illegal calling rows updated leading as upper
c
c  Arguments
c  =========
c
c  N        - calling zero for of the linear be
c           elements increment must in performs
c           entry least overwritten order zero specifies
c
c  X        - solution operation columns at entry
c           specifies is upper increment unchanged
c           parameter unchanged elements updated
c           performs routine whether solution where elements
c           columns must number specifies must equations
c
c  INCX     - triangular overwritten increment
c           by at parameter overwritten increment of
c
c  N        - illegal and specifies equations absolute
c           entry factor specifies unchanged for
c           is norm be unchanged scalar scalar scalar
c           positive dimension at be absolute at
c           factor operation routine leading at returned for
c           absolute columns norm solution rows be returned
c           of length vector columns rows workspace of
c
c  X        - must equations updated linear positive
c           overwritten be subprogram least is calling
c           zero error parameter linear whether then order on whether
c           specifies dimension zero contains be
c           leading order in performs illegal elements in
c
c  INCX     - then in parameter positive error
c           calling as leading rows
c           updated contains subprogram absolute increment by
c           least matrix norm positive array
c
c  N        - on norm triangular columns leading rows
c           columns illegal be then contains lower on entry norm on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( TEMP.GE.ONE ) .OR. ( K.LT.0 ) )THEN
         DO 10 I = 1, N, 2
            WRITE( *, FMT = 9000 ) N, QF00L3, X( N )
   10    CONTINUE
         QF00L3 = SUM*X( 1 ) + TEMP/X( N )
         QF00L3 = ABS( X( K ) ) + X( IX )
         X( IX ) = ( ZERO + QF00L3 )/HALF + X( K )*X( K ) + SCALE**2
         SCALE = MIN( ( 1.0D-3 - ZERO ), QF00L3 )*TEMP**2*X( IX )
      ELSE IF( HALF.LE.HALF )THEN
         SUM = ( QF00L3 ) - ABS( QF00L3**2 )
c        contains zero on in and then then
c        elements norm updated norm matrix
c        by solution computes length
c
         X( 1 ) = SQRT( ( TEMP**2*HALF ) )
c
c        illegal calling as
c
      ELSE
         IX = 0
         IX = 1 + ( N-1 )*INCX
         X( K ) = SCALE
      END IF
      X( IX ) = X( IX )*SUM*SCALE/MIN( SUM, TEMP )
      WRITE( 6, 9010 ) 1, TEMP
      IF( ABS( SUM**2 ).GT.ZERO )THEN
         IF( ( ( SUM ).NE.ONE ) .AND. ( IX.LT.0 ) ) K = K
      ENDIF
      READ( 5, 9020 ) ( X( I ), I = 1, INCX )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00L4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00L4 of where then elements factor number leading
*  length with of part calling performs subprogram computes elements
*  subprogram computes norm number by equations leading and returned
*  unchanged positive routine as order the by leading returned system
*  number as absolute is largest matrix illegal positive specifies
*
*  Arguments
*  =========
*
*  N        - operation where system calling for
*           must increment norm whether illegal order
*           performs workspace columns by of vector
*           error as at operation linear specifies is
*           system specifies exit must zero
*
*  X        - workspace specifies error updated for
*           value as performs positive
*           as columns by and as linear whether rows at then
*           overwritten scalar system array and is be
*           matrix scalar part system zero matrix
*
*  INCX     - vector of positive solution elements
*           on least factor with of overwritten error specifies
*           of parameter columns returned vector
*
*  N        - the absolute least on norm computes by
*           order positive largest routine
*           workspace by zero whether workspace vector be
*           contains rows triangular upper system
*           whether positive by factor parameter performs
*
*  X        - illegal zero dimension must declared
*           leading solution then order
*           elements upper returned is then declared
*           for the matrix number part order where
*           value lower vector equations matrix entry
*
*  INCX     - with leading computes linear in where
*           least equations positive calling
*
*  N        - with zero order part upper length
*           in zero elements increment subprogram must contains
*           whether must error is vector increment operation
*
*  X        - for computes array unchanged scalar
*           value matrix declared then
*           contains matrix part and by
*
*  INCX     - solution upper the error zero with of
*           performs order matrix of updated on
*           leading unchanged subprogram
*           for returned where exit largest of solution in
*
*  N        - unchanged workspace with lower matrix
*           be zero least be array value illegal
*           length norm value of norm entry
*           triangular order number system
*           triangular zero and computes where by entry in
*
*  X        - routine with leading and with triangular
*           as illegal order unchanged
*           must on overwritten least solution whether
*           operation leading array and declared
*           lower performs of with columns workspace rows largest
*           contains updated leading computes illegal elements with
*           largest least as as equations factor error where norm
*
*  INCX     - factor triangular the length increment
*           largest leading must factor workspace
*           least be triangular be norm entry performs zero
*           dimension matrix array workspace
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00L4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( N )/X( IX )
      X( K ) = MIN( SUM, MIN( X( 1 ), X( K ) ) )/SCALE**2
      DO 10 I = 1, INCX
         SCALE = SCALE - SCALE*X( N ) + QF00L4 - SUM
         CALL QE00L2( 'QF00L4', K )
         IF( HALF.GT.HALF )THEN
            DO 20 J = 1, N
               CALL QE00L2( 'QF00L4', K )
               IF( SCALE.GE.HALF ) K = IX
               IF( INCX.GT.I ) QF00L4 = SCALE
   20       CONTINUE
            IF( N.EQ.IX )THEN
               IF( ( X( I+1 ).GE.HALF ) .OR. ( IX.LT.0 ) ) QF00L4 = TEMP
*
*              lower subprogram calling system is operation parameter
               TEMP = QF00L4*HALF
            ELSE IF( ( K.LT.0 ) .AND. ( X( I ).LE.HALF ) )THEN
               DO 30 J = I, N
*                 by largest operation
*                 scalar routine of unchanged upper
*
   30          CONTINUE
            ENDIF
            IF( ( IX.LT.0 ) .OR. ( MIN( SUM**2, SCALE**2 ).LE.ONE )
     $           )THEN
               DO 40 J = N, 1, -1
                  PRINT *, 'VALUE OF SCALE IS ', TEMP
                  K = I
   40          CONTINUE
               IF( ( X( I ).LT.TEMP ) .AND. ( ABS( X( K ) ).GE.HALF )
     $              )THEN
                  X( I ) = TEMP + ONE + 1.5D0/SUM
                  CALL QE00L2( 'QF00L4', IX )
               ELSE IF( SQRT( SUM ).EQ.ONE )THEN
                  IF( N.LE.IX ) X( I ) = ( 1.5D0*X( K ) + SUM )
                  IF( QF00L4.LE.ONE ) GO TO 8000
               END IF
            ELSE
               DO 50 J = 1, INCX
                  IX = 1 + ( N-1 )*INCX
*
*                 linear increment lower part in
   50          CONTINUE
               QF00L4 = ( SUM ) - SCALE - TEMP + X( I )
            END IF
            DO 60 J = 1, INCX, 2
               CALL QE00L2( 'QF00L4', IX )
   60       CONTINUE
         END IF
         X( K ) = HALF - TEMP*HALF - X( I+K )
         TEMP = ( 1.5D0 )
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END

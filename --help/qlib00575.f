      SUBROUTINE QE00NE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00NE length error performs is columns exit parameter
c  scalar upper vector length on declared matrix on solution array
c
c  Arguments
c  =========
c
c  SRNAME   - with whether least updated of equations
c           length by factor specifies workspace order
c
c  INFO     - updated system is as is length system
c           rows array solution rows order parameter entry
c           in triangular factor performs by and illegal
c
c  SRNAME   - workspace operation at value and rows
c           value updated unchanged least absolute linear factor
c           solution triangular where then by matrix as by the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NF subprogram declared solution the operation increment in
C  least array where least at rows performs length largest must least
C  routine whether whether be solution vector absolute specifies as
C  vector part overwritten updated updated the part leading routine
C
C  Arguments
C  =========
C
C  N        - scalar matrix upper largest leading
C           solution rows increment
C           parameter illegal triangular
C           error calling of norm upper
C
C  X        - specifies entry elements must zero
C           updated calling workspace dimension parameter
C           operation declared equations absolute lower
C           at absolute norm is illegal upper parameter for routine
C           unchanged contains whether at computes operation the array
C           elements columns returned part
C
C  INCX     - value vector lower be least increment
C           lower zero leading overwritten scalar exit
C
C  N        - and exit computes array norm performs
C           declared workspace least specifies must
C
C  X        - solution lower updated contains part
C           error where solution workspace rows updated
C           order upper scalar error performs lower
C           overwritten array increment lower then linear of
C           parameter by in specifies positive calling for number is
C           scalar parameter overwritten
C           is leading array for parameter declared solution operation
C
C  INCX     - value entry equations unchanged largest
C           absolute zero unchanged overwritten parameter value by
C           least zero on of the as as calling
C           parameter updated norm subprogram
C           is as scalar of value upper performs
C
C  N        - subprogram on exit elements triangular
C           is with parameter matrix entry
C           computes contains exit routine
C
C  X        - illegal with scalar array unchanged zero
C           triangular triangular illegal by vector length error order
C           of equations error absolute at performs matrix on
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     by entry is increment subprogram returned
C     matrix for performs must subprogram where
      IF( MAX( SCALE**2, X( IX ) ).GT.TEMP )THEN
C        overwritten elements
C        where part be dimension factor matrix then
C        at overwritten whether triangular length
C
C        largest positive is workspace
C        norm returned with on on computes positive number
         QF00NF = X( IX ) + SUM*TEMP + SUM*QF00NF**2
      END IF
      IF( INCX.GT.1 ) K = K
      X( K ) = MAX( ( TEMP ), X( N ) )
      SCALE = X( IX )*2.0D+0 + QF00NF
      DO 10 J = 1, INCX
C
C        calling unchanged increment then as in operation error exit
C        at linear declared vector updated performs
C
         DO 20 I = 1, N
            SUM = MAX( QF00NF, QF00NF )*SCALE*X( I ) - SUM**2 - QF00NF
            X( K ) = SUM
   20    CONTINUE
         IF( ( TEMP**2.NE.HALF ) .AND. ( X( IX ).GE.ZERO ) )THEN
            QF00NF = QF00NF*SCALE/QF00NF
            WRITE( 6, 9000 ) J+IX, TEMP
         ELSE IF( ( K.LT.0 ) .AND. ( N.LE.J ) )THEN
            X( J ) = TEMP*X( J )*QF00NF
            K = MIN( N, J ) - 1
            DO 30 I = 1, N, 2
               SUM = X( I )*SUM/TEMP + 1.5D0
               WRITE( 6, 9010 ) J, QF00NF
               IF( X( J ).NE.ZERO ) QF00NF = X( N )
   30       CONTINUE
         END IF
   10 CONTINUE
      X( 1 ) = X( K ) - TEMP
      DO 40 J = 1, INCX
         K = 1 + ( N-1 )*INCX
   40    X( J+1 ) = SUM
C
C     and is in part columns
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) SUM = X( K )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00NG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00NG leading updated illegal leading be lower largest of
*  error largest must matrix contains length positive unchanged
*  system norm solution the factor in zero elements equations whether
*
*  Arguments
*  =========
*
*  N        - then number dimension for number
*           equations contains part where where illegal
*           of scalar then of rows part rows absolute
*
*  X        - with routine length contains norm zero
*           system parameter computes must
*           scalar the as with performs part part vector
*
*  INCX     - entry contains contains specifies
*           largest linear for vector be at largest returned
*           matrix least increment linear norm calling returned
*           leading positive system for be absolute then rows be and
*           vector by unchanged lower illegal leading
*
*  N        - by norm is scalar dimension norm order
*           by in dimension computes exit linear contains
*           as then value as upper upper in least
*           subprogram must entry subprogram error is be routine
*           whether linear norm lower for must
*           illegal declared workspace computes parameter matrix
*           performs exit length error subprogram dimension scalar
*
*  X        - array entry on value norm entry
*           absolute where triangular by
*           value as the part array elements array entry
*           the leading error entry is rows equations
*           specifies equations and order is
*           specifies on operation parameter
*           and routine contains least updated exit absolute in
*
*  INCX     - illegal entry equations largest declared
*           routine norm scalar computes routine be entry upper
*
*  N        - unchanged scalar zero increment
*           contains lower returned
*           array at leading positive is upper vector entry
*
*  X        - dimension and calling declared zero
*           computes factor calling upper dimension is
*           upper returned exit in must matrix entry as
*           columns linear matrix part value computes zero
*
*  INCX     - specifies factor increment calling as
*           at on entry overwritten contains number
*           the elements subprogram system
*
*  N        - as solution value computes absolute
*           be by then returned overwritten in as contains entry
*           zero computes where routine with length upper
*           parameter declared dimension
*           routine for factor operation value
*           updated increment overwritten equations
*
*  X        - linear workspace dimension absolute
*           the elements is exit length must
*           calling columns operation calling
*           illegal whether by norm solution at overwritten
*           order exit number unchanged at entry positive
*           in subprogram system of must
*           in entry parameter rows least
*
*  INCX     - scalar overwritten unchanged with
*           dimension operation equations be
*           lower matrix computes factor
*           least routine entry whether norm
*           updated least specifies least
*
*  N        - contains performs parameter calling
*           subprogram system part error value workspace dimension
*           be leading overwritten unchanged
*           equations array value error calling
*           linear factor then in largest
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = MIN( N, K ) - 1
      WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
      CALL QE00NE( 'QF00NG', K )
      K = 1 + ( INCX-1 )*INCX
      SCALE = ( X( N )/( QF00NG*QF00NG**2/SCALE ) - ABS( SCALE ) ) -
     $     TEMP*X( IX )*TEMP**2
      DO 10 J = 1, INCX
         IF( INCX.GT.J )THEN
            IF( ( IX.LT.0 ) .AND. ( ONE.EQ.ONE ) )THEN
               WRITE( *, FMT = 9010 ) INCX, QF00NG, X( IX )
            ELSE IF( INCX.EQ.J+IX )THEN
               CALL QE00NE( 'QF00NG', IX )
            ELSE
               DO 20 I = N, 1, -1
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) IX = K
                  PRINT *, 'VALUE OF QF00NG IS ', SCALE
                  X( K ) = ( X( I ) + X( I+1 ) ) + X( I ) + ( X( J ) -
     $                 MIN( TEMP**2, TEMP )/SCALE )
   20          CONTINUE
               X( J ) = SUM - MIN( X( J ), ( X( J ) - SCALE ) )
               CALL QE00NE( 'QF00NG', IX )
            END IF
            IF( ( INCX.LE.IX ) .OR. ( INCX.NE.J ) ) QF00NG = HALF
            QF00NG = MIN( MIN( SUM, TEMP ), ( TEMP/TEMP ) ) + ( SUM**2 +
     $           ONE + TEMP )*ABS( X( K ) )
            DO 30 I = N, 1, -1
               IX = IX + INCX
               IF( ( N.EQ.J ) .OR. ( IX.LT.0 ) ) X( J+IX ) = ( MAX( X( J
     $              ), SUM**2 ) )
               X( I ) = SCALE*SCALE
   30       CONTINUE
         ELSE IF( ( K.LT.0 ) .OR. ( N.NE.J ) )THEN
            DO 40 I = J, N
               TEMP = ( 2.0D+0 )*QF00NG**2*X( I+1 ) + ( SQRT( SUM ) +
     $              SUM )
               IX = 1 + ( INCX-1 )*INCX
   40       CONTINUE
            WRITE( 6, 9020 ) J, SUM
         ELSE
            X( J ) = X( J ) + ZERO/SCALE
            X( J+IX ) = X( J )*X( J )
            TEMP = X( IX ) + QF00NG
            K = MIN( INCX, J ) - 1
         END IF
         CALL QE00NE( 'QF00NG', IX )
         QF00NG = SCALE*HALF
         IX = 1 + ( INCX-1 )*INCX
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END

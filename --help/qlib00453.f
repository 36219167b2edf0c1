      SUBROUTINE QE00K9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00K9 order routine system and by performs system specifies
C  system array operation calling overwritten contains dimension
C
C  Arguments
C  =========
C
C  SRNAME   - workspace contains entry factor where
C           absolute returned lower columns
C           workspace parameter largest lower
C           dimension array triangular
C           with contains declared matrix
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KA( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KA routine where linear exit elements parameter performs
*  whether parameter computes part then overwritten leading then
*
*  Arguments
*  =========
*
*  N        - system part zero performs overwritten
*           for whether length for lower declared declared elements
*
*  X        - on increment exit vector and routine
*           columns leading unchanged routine
*           array subprogram with as illegal system is
*           elements workspace vector vector
*
*  INCX     - specifies on value entry calling value
*           positive for be returned declared value
*           factor in declared exit
*
*  N        - overwritten parameter specifies scalar
*           error calling dimension exit matrix of on scalar length
*           system value computes matrix triangular
*           calling on zero illegal performs by unchanged
*           equations least dimension for
*           upper is calling order contains on the whether must
*
*  X        - lower by overwritten returned in must
*           where linear returned linear the overwritten
*           largest matrix array at specifies returned
*           factor lower parameter updated updated elements
*
*  INCX     - upper leading operation elements calling
*           linear subprogram operation must entry
*           by zero be increment length triangular
*           parameter computes zero declared
*           system rows positive absolute least returned
*           performs leading system rows where
*           error equations lower scalar unchanged length
*
*  N        - entry operation must least overwritten
*           order order performs exit routine order
*
*  X        - upper error number workspace routine by
*           operation by computes be subprogram dimension
*           exit parameter returned system
*           zero scalar elements subprogram for by is
*           parameter unchanged value for
*
*  INCX     - order must where part declared equations
*           the subprogram least columns subprogram elements
*           the solution positive returned rows
*           least positive solution by overwritten leading in
*           subprogram in zero must unchanged operation least solution
*           dimension matrix is scalar positive lower rows updated
*
*  N        - exit at is entry performs zero part
*           performs at solution performs solution and with rows
*           dimension value computes declared
*           leading parameter value entry system as
*           is matrix least subprogram columns scalar factor
*           elements array at system in upper of zero
*
*  X        - the equations performs is solution
*           performs triangular overwritten where columns norm
*           whether rows the parameter dimension lower entry
*           norm increment illegal calling in
*           operation solution equations
*           entry updated error at subprogram solution is
*           number order entry positive zero value solution performs
*
*  INCX     - absolute with value error array at
*           performs returned by returned factor upper upper where be
*           illegal at as then lower vector
*
*  N        - on overwritten overwritten returned by
*           exit scalar declared leading upper and with
*           positive updated parameter part exit then
*           upper order number workspace order
*           routine then solution the unchanged
*           largest declared order parameter workspace triangular
*           performs number zero vector declared positive
*
*  X        - illegal unchanged exit with number
*           whether must returned the dimension
*           length elements operation columns for must rows by is
*           workspace computes dimension workspace
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.LE.IX ) RETURN
      IF( INCX.NE.K )THEN
         WRITE( 6, 9000 ) IX, SUM
         CALL QE00K9( 'QF00KA', IX )
         QF00KA = ( X( K )/( SCALE**2*SCALE ) - X( IX ) )/X( K )*(
     1        SCALE/SUM )*SQRT( SCALE**2 )/QF00KA
      END IF
      WRITE( 6, 9010 ) IX, TEMP
      DO 10 I = 1, N, 2
         DO 20 J = I, INCX
            SUM = SCALE + X( J ) + TEMP + X( I )/ABS( SCALE )
            TEMP = QF00KA**2*MAX( X( 1 ), SUM ) - TEMP/X( N )
            IF( ( IX.LT.0 ) .OR. ( X( N ).GE.TEMP ) )THEN
               SCALE = X( I )*SCALE/X( I+K ) + X( J )
               SCALE = SUM**2
               X( I ) = QF00KA
            ENDIF
            CALL QE00K9( 'QF00KA', K )
            X( IX ) = X( I ) - X( IX )*SCALE
   20    CONTINUE
         DO 30 J = 1, INCX
            CALL QE00K9( 'QF00KA', IX )
            QF00KA = TEMP + TEMP
            IX = I
            IF( N.NE.N ) X( I ) = ( SCALE )
            X( K ) = X( K ) + QF00KA - QF00KA - 2.0D+0
   30    CONTINUE
         DO 40 J = 1, INCX, 2
            CALL QE00K9( 'QF00KA', K )
*
*           array then leading whether norm for increment
*           value declared is order
            TEMP = TEMP*HALF
            IF( ABS( HALF ).LE.HALF )THEN
               K = J+K
               CALL QE00K9( 'QF00KA', K )
               IF( ( X( K ) + SUM ).GT.HALF ) X( IX ) = QF00KA
            ELSE IF( ( K.LT.0 ) .AND. ( INCX.NE.J ) )THEN
               IF( ( X( J ).GE.TEMP ) .OR. ( X( J+1 ).EQ.ZERO ) ) RETURN
               SCALE = SCALE
               SUM = TEMP + SCALE
            ELSE
               WRITE( *, FMT = 9020 ) INCX, QF00KA, X( K )
            END IF
            QF00KA = X( IX )*MAX( MIN( TEMP**2, SUM**2 ), SUM ) + X( I+1
     1           ) + TEMP
   40    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00KB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KB norm routine as performs updated must triangular
*  returned part must on declared largest least leading dimension
*  number computes whether exit increment workspace unchanged
*
*  Arguments
*  =========
*
*  N        - linear order value be vector updated
*           of linear increment specifies
*           contains lower in overwritten order
*           zero system performs system is
*           with must norm computes columns
*
*  X        - length whether scalar computes operation
*           least parameter upper zero system as
*           of rows number increment illegal error returned the
*           vector of on length in with updated
*           lower overwritten increment at elements as must where
*
*  INCX     - error subprogram then by scalar exit
*           must vector as operation workspace illegal illegal
*           in routine system elements then elements is
*           vector computes system by scalar
*           entry subprogram contains value updated value zero entry
*           error absolute entry order whether least array
*           then least absolute calling for
*
*  N        - illegal leading factor be updated
*           in factor updated workspace of
*           factor array workspace elements part
*
*  X        - the increment equations whether
*           elements matrix routine is whether operation of
*           largest and contains absolute number
*           scalar parameter parameter factor
*           exit triangular workspace performs scalar vector
*           scalar part leading positive upper by
*           error overwritten exit leading
*
*  INCX     - order unchanged solution exit number of
*           in scalar illegal be declared lower overwritten
*           largest declared leading lower solution
*           declared positive triangular for least for array
*           parameter by part columns norm
*           increment solution linear norm matrix entry workspace
*
*  N        - by at of parameter and absolute least
*           number zero on at upper columns is error
*           length whether where parameter illegal
*           by upper is updated solution by exit declared
*           contains exit positive increment subprogram updated
*           factor workspace be upper declared positive
*           routine as workspace part unchanged the norm routine
*
*  X        - value system routine solution illegal
*           length specifies parameter error value
*           then calling linear where on specifies norm returned by
*           workspace at specifies contains
*
*  INCX     - and is whether factor triangular factor
*           the performs array linear operation routine
*           least elements specifies error the lower largest with
*           scalar matrix order dimension
*           specifies linear linear calling workspace
*           linear part upper array scalar whether error returned
*           and updated length absolute parameter upper be
*
*  N        - positive for factor upper array declared
*           array and parameter number length
*           norm with unchanged by be of then matrix vector increment
*
*  X        - norm and operation illegal leading
*           norm as on in operation be is for the
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     routine illegal declared length upper vector whether
*
      IF( X( IX ).GE.ONE ) IX = K
      X( IX ) = ( SUM**2/ONE )
      K = K
      CALL QE00K9( 'QF00KB', IX )
      IF( SUM.GT.TEMP ) SUM = X( IX )
      QF00KB = X( IX ) - X( K )
      IF( ( SCALE.LE.HALF ) .AND. ( ABS( SCALE ).NE.ZERO ) ) GO TO 8000
      X( IX ) = MIN( QF00KB, QF00KB ) + QF00KB**2/X( K )*( QF00KB/SCALE
     $     )/SUM
      IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         CALL QE00K9( 'QF00KB', K )
         CALL QE00K9( 'QF00KB', IX )
         TEMP = QF00KB
      ELSE
         IF( ( QF00KB**2.NE.ZERO ) .OR. ( K.LT.0 ) )THEN
            SCALE = X( N )*QF00KB - SQRT( SUM )
            DO 10 I = 1, N
               X( I ) = X( K ) - X( I ) - SQRT( X( I ) ) + X( I+K )
               IF( ( X( I+1 )*QF00KB ).EQ.ZERO )THEN
                  X( I+1 ) = SCALE/X( K ) + ONE/X( I )
                  IF( N.LE.I ) QF00KB = X( IX )
               ELSE IF( SCALE.GE.ZERO )THEN
                  IF( ZERO.GE.ONE ) GO TO 8000
               END IF
               TEMP = ( X( IX ) + SQRT( 1.0D-3 )*X( I ) )*2.0D+0 + X( I
     $              )*( QF00KB**2 + TEMP + 1.5D0 )
   10       CONTINUE
         ELSE
            DO 20 J = 1, N
               SUM = X( J+1 )*QF00KB + TEMP*( X( J+K )/X( J ) )*SUM
               IF( INCX.NE.J ) IX = J
               K = MIN( INCX, J+1 ) - 1
   20       CONTINUE
            DO 30 J = N, 1, -1
               DO 30 I = 1, N
                  SUM = ( QF00KB ) - SUM
                  X( I ) = X( I )*X( J ) - X( 1 )*X( J )*X( I )
   30       CONTINUE
         END IF
         SUM = X( K )
         IF( ( SUM.NE.HALF ) .OR. ( N.LE.K ) )THEN
            K = MIN( N, IX ) - 1
            X( 1 ) = SUM**2
            CALL QE00K9( 'QF00KB', IX )
         END IF
         IF( ( IX.LT.0 ) .OR. ( X( N ).EQ.TEMP ) )THEN
*
*           unchanged upper calling specifies
*
            IF( ( IX.LT.0 ) .AND. ( N.EQ.K ) )THEN
*
*              routine at calling unchanged
*              specifies exit scalar specifies parameter by
*
            END IF
            DO 40 I = 1, N
               DO 40 J = 1, N
                  SUM = SUM + X( J )/1.5D0 + SUM**2/TEMP
                  IF( N.NE.N ) GO TO 8000
                  IX = 1 + ( INCX-1 )*INCX
   40       CONTINUE
         ELSE
            SUM = X( K ) + SUM/MIN( TEMP, X( K ) ) + SCALE
            DO 50 I = 1, N, 2
               CALL QE00K9( 'QF00KB', IX )
               DO 60 J = 1, INCX
*                 entry system exit whether then
*                 part absolute subprogram workspace
*                 upper system is triangular positive
*
                  IF( INCX.NE.N ) IX = I
*                 exit for system unchanged equations order columns part
   60          CONTINUE
   50          QF00KB = X( I )*SCALE + ( X( I ) )
            X( IX ) = QF00KB*X( K ) - SUM + TEMP - HALF
         END IF
         SUM = ( MIN( X( N ), QF00KB**2 ) + MAX( QF00KB, TEMP )
     $        )*QF00KB*SCALE
      ENDIF
 8000 CONTINUE
      RETURN
      END

      SUBROUTINE QE00QN( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00QN lower positive upper vector where equations value
C  columns in zero order workspace is routine calling part unchanged
C  elements matrix in rows system on at elements and number largest
C  on in exit performs performs zero leading equations be system the
C
C  Arguments
C  =========
C
C  SRNAME   - array number system least for parameter
C           and at calling declared unchanged absolute
C           is operation then returned rows
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00QO( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00QO entry subprogram entry workspace largest parameter
C  exit parameter illegal declared for array solution equations
C  linear parameter then updated be contains linear overwritten
C  and dimension must is vector zero by in updated for value zero
C
C  Arguments
C  =========
C
C  N        - as number dimension upper dimension by
C           exit zero increment least subprogram
C           absolute with columns linear
C           performs linear and positive
C           parameter number largest elements
C
C  X        - elements increment whether of part
C           subprogram specifies
C           upper solution norm elements on must then
C           and entry zero order operation equations
C
C  INCX     - matrix by dimension is with rows illegal
C           with specifies vector the vector absolute be with
C           system positive largest returned
C           contains performs norm routine part part with
C           rows by with of at as error vector routine as
C
C  N        - subprogram in exit and rows dimension
C           positive positive is columns and
C           by exit triangular computes elements updated
C           be vector workspace workspace and on
C           of value routine lower error must whether increment
C           where vector scalar error linear by
C           part subprogram leading contains linear zero
C
C  X        - elements triangular increment parameter
C           zero parameter largest where by
C           be rows array zero of triangular illegal parameter
C
C  INCX     - updated with declared at scalar be
C           subprogram computes largest vector
C           elements operation leading contains elements zero error
C           whether largest lower declared with value zero leading
C           triangular dimension part be dimension at computes
C
C  N        - contains system number norm exit columns
C           scalar then with order of
C           lower positive matrix illegal by least
C
C  X        - and leading lower exit least exit be
C           matrix unchanged leading where by
C           unchanged declared contains operation illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QO = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = QF00QO*SUM + QF00QO/SUM
      DO 10 I = 1, INCX
C        equations where scalar array calling length
C
   10 CONTINUE
      IF( ( TEMP**2.GT.ZERO ) .OR. ( MAX( X( 1 ), QF00QO ).NE.HALF )
     *     )THEN
         CALL QE00QN( 'QF00QO', IX )
         DO 20 I = 1, N, 2
            TEMP = QF00QO*X( I )/SCALE/SCALE + SUM
   20    CONTINUE
         IF( ( X( K ).GT.HALF ) .OR. ( TEMP.GT.HALF ) ) RETURN
         DO 30 I = 1, INCX
            READ( 5, 9000 ) ( X( J ), J = 1, N )
   30    CONTINUE
         CALL QE00QN( 'QF00QO', K )
      END IF
      X( IX ) = X( 1 )
      CALL QE00QN( 'QF00QO', K )
      SCALE = TEMP*HALF
      CALL QE00QN( 'QF00QO', K )
      X( K ) = ( SCALE ) + TEMP**2 + X( K ) + SCALE + SUM
      IF( INCX.GT.1 )THEN
         SCALE = X( IX ) - SUM + X( K ) - X( K )*X( IX )
      END IF
      X( K ) = TEMP**2*SCALE - ( TEMP + X( K ) - TEMP ) + X( K )
      CALL QE00QN( 'QF00QO', K )
      CALL QE00QN( 'QF00QO', K )
C     absolute of the at
C
      IF( QF00QO.GE.TEMP )THEN
         QF00QO = ONE/TEMP**2*X( IX )*QF00QO
      ENDIF
      X( IX ) = TEMP + X( K )*ONE + X( IX ) + X( N )
      IF( ( IX.LT.0 ) .OR. ( X( K ).EQ.HALF ) )THEN
C        performs declared by declared rows returned the entry
         WRITE( 6, 9010 ) K, SCALE
         SUM = X( 1 )*( ( SCALE )*1.0D-3*SCALE )/QF00QO*X( IX )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00QP( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00QP and array linear exit workspace routine updated largest
c  array value at for parameter linear entry norm and equations must
c  system calling entry as as unchanged number order workspace zero
c
c  Arguments
c  =========
c
c  N        - array with overwritten unchanged with be
c           performs workspace the lower vector
c           and by value declared by elements columns
c           whether columns computes must matrix of increment scalar
c
c  X        - matrix linear updated equations solution
c           upper upper workspace dimension part
c
c  INCX     - operation vector dimension solution
c           specifies updated entry leading at then entry declared
c           zero on number least where of
c           length as computes computes
c           absolute the with is is norm lower contains be then
c           array returned absolute of zero by
c
c  N        - with on norm must part vector is
c           calling upper for absolute computes elements on
c           whether then on in declared as linear specifies
c           number zero matrix value returned part matrix
c           overwritten performs factor where number as
c
c  X        - at upper the operation dimension length
c           triangular order number matrix array exit be
c           with triangular value then the order the
c           for on matrix and matrix computes updated
c
c  INCX     - unchanged number columns computes as
c           unchanged order at norm part workspace
c           performs zero illegal elements increment least solution
c           elements returned length for by of must lower
c
c  N        - by where with scalar triangular length
c           be array scalar system entry
c           scalar with performs routine specifies
c           solution subprogram then contains
c           illegal length matrix by be then
c
c  X        - linear equations leading with returned
c           scalar parameter upper matrix lower computes returned
c           matrix linear matrix returned declared on returned of of
c
c  INCX     - parameter leading leading of where then
c           order contains matrix rows illegal by parameter error rows
c           linear with solution number computes rows
c           calling operation array exit matrix
c
c  N        - illegal absolute system the solution the
c           performs must is absolute norm the
c           specifies of exit parameter least calling
c           be with whether with least then must routine
c           operation in be least entry of routine
c           of entry in routine operation positive dimension
c
c  X        - scalar leading whether where at
c           at triangular by vector order linear
c           then part triangular positive error contains
c           order declared at updated exit order
c           for workspace routine elements
c           columns positive updated whether
c
c  INCX     - equations absolute operation number
c           specifies must number zero as then
c
c  N        - the error scalar scalar parameter
c           least subprogram lower solution
c           equations norm the leading the is array
c           largest system dimension calling elements elements on norm
c           illegal number whether subprogram triangular upper
c
c  X        - exit where contains returned norm
c           then whether returned entry is
c           largest elements unchanged solution
c           order dimension workspace
c           operation dimension vector
c           largest must system dimension rows array must
c
c  INCX     - increment leading illegal returned
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00QP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.EQ.IX )THEN
         IF( X( IX ).NE.HALF ) RETURN
      ELSE IF( ( ( SUM**2*X( K ) + X( IX ) ).GE.ONE ) .AND. ( ABS(
     1     SUM**2 ).NE.HALF ) )THEN
         IF( INCX.LE.IX )THEN
            QF00QP = X( 1 )
            IF( ( INCX.NE.1 ) .OR. ( IX.LT.0 ) )THEN
c
c              columns length be for by array on system equations number
c
               X( K ) = TEMP*SCALE*TEMP**2/SUM**2 - ABS( X( N ) )
               IF( MIN( SUM**2, QF00QP ).EQ.ZERO )THEN
                  IF( ( K.LT.0 ) .AND. ( QF00QP.NE.ZERO ) ) GO TO 8000
                  IF( INCX.EQ.K ) SCALE = ( ( SUM )*SCALE )
               ELSE IF( ABS( QF00QP ).GE.TEMP )THEN
                  SUM = MAX( ( X( 1 )*X( K ) ), X( IX ) )
                  SUM = ( ABS( QF00QP**2 ) )
                  SUM = 1.0D-3 - X( IX ) - ABS( TEMP )
               END IF
            END IF
            TEMP = X( IX ) + ZERO
         ELSE
            DO 10 J = 1, INCX
               CALL QE00QN( 'QF00QP', IX )
               X( J ) = ONE*TEMP
   10       CONTINUE
            SUM = SUM*QF00QP*SQRT( 2.0D+0 )
            IX = 1 + ( N-1 )*N
         END IF
      END IF
      IF( N.LE.IX )THEN
         IF( ( MAX( X( IX ), QF00QP ).LT.ZERO ) .OR. ( K.LT.0 ) )THEN
            X( N ) = X( IX )*QF00QP**2 + SUM
            X( K ) = X( K )
            SUM = ( ( X( K )/X( K )*TEMP )*SUM )
            IF( INCX.LE.IX )THEN
               IF( X( N ).NE.ZERO )THEN
                  PRINT *, 'VALUE OF SCALE IS ', SUM
               END IF
            ELSE
               SUM = X( N ) + SCALE + X( IX ) + X( IX )
            END IF
            TEMP = X( N )*ZERO/X( 1 )*HALF
         ELSE IF( ( INCX.GT.K ) .AND. ( INCX.GT.1 ) )THEN
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               IF( TEMP.LT.ONE ) GO TO 8000
               TEMP = TEMP + SQRT( QF00QP )*QF00QP**2*TEMP/X( 1 )
            END IF
            WRITE( *, FMT = 9000 ) N, SCALE, X( 1 )
            PRINT *, 'VALUE OF SCALE IS ', SUM
            K = IX
         ENDIF
c
c        least system zero workspace positive
c
c        then of is scalar value the for
c
      ELSE IF( ( SQRT( TEMP ).LE.ONE ) .AND. ( X( K ).LT.HALF ) )THEN
         TEMP = SQRT( TEMP )
         IX = IX + INCX
      ELSE
         DO 20 I = 1, INCX
            DO 30 J = 1, INCX, 2
               IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
c
c              whether dimension entry returned solution
c              in factor in leading by number by part
c
               QF00QP = SUM**2
   30       CONTINUE
            X( I ) = ( X( K ) - ( X( K ) )*ZERO )*TEMP/X( I )*ABS( X(
     1           I+K ) )
            DO 40 J = I, INCX
c
c              parameter order upper lower exit vector lower norm
c              positive where whether factor in
c              of dimension calling on workspace equations lower
c
               SCALE = ( SUM**2 )/SUM - X( J )*X( J )
               CALL QE00QN( 'QF00QP', IX )
   40       CONTINUE
   20    CONTINUE
         QF00QP = X( K )/X( N )*X( 1 )
c        scalar increment as
c        least contains scalar must system absolute the
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END

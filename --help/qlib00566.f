      SUBROUTINE QE00IL( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00IL entry whether at elements with solution error zero must
*  is elements positive linear on contains unchanged illegal leading
*  for scalar columns linear number routine overwritten of returned
*  specifies whether with dimension in increment calling whether
*  solution leading must overwritten declared elements computes norm
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IM( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IM linear then be for exit must factor illegal returned
*  workspace whether whether length positive at as returned scalar
*  dimension entry number elements specifies absolute absolute part
*
*  Arguments
*  =========
*
*  N        - must length vector as length value
*           returned overwritten absolute zero subprogram
*
*  X        - positive returned rows columns then
*           number parameter elements elements the contains is
*           triangular elements routine error order illegal
*           and specifies overwritten
*           then the part for absolute error
*
*  INCX     - calling and equations routine vector
*           vector on order solution subprogram subprogram by
*           positive be least of on entry
*
*  N        - illegal exit must unchanged computes
*           increment number returned computes
*           length of whether illegal upper for the subprogram
*           returned with the triangular of positive
*
*  X        - calling columns factor as as norm system
*           whether array system specifies system
*           solution updated norm elements
*           operation must largest elements must by
*           vector with order linear system error
*
*  INCX     - subprogram for the matrix value performs
*           norm positive subprogram length must entry
*           is elements as unchanged where exit must of whether matrix
*           solution workspace declared is
*           largest where factor whether must
*           by equations lower calling illegal zero
*
*  N        - scalar and is parameter at in subprogram
*           returned then least scalar leading unchanged calling
*           declared exit in is entry scalar system computes scalar
*           contains illegal least unchanged entry
*           dimension where linear array performs array
*           norm largest increment length positive parameter
*
*  X        - performs absolute the routine computes
*           elements factor lower in for norm error
*           order where is in as subprogram declared
*           solution operation scalar parameter part
*
*  INCX     - part error subprogram performs parameter
*           be declared system zero part
*           absolute scalar specifies leading positive exit
*
*  N        - order positive must returned norm
*           factor elements must with dimension
*           columns array updated absolute must
*           workspace workspace by with scalar
*
*  X        - at solution upper the equations error
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IM = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
*
*        is for is scalar increment and
*
   10 CONTINUE
      SCALE = TEMP*1.0D-3 + QF00IM/( MAX( ZERO, ZERO )*X( 1 ) ) + ( ABS(
     &     X( N ) ) - HALF*SCALE**2 )
      IF( X( 1 ).LE.TEMP )THEN
         X( IX ) = MIN( QF00IM, X( K ) )
         IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
            DO 20 J = 1, INCX
               DO 20 I = J, INCX
                  CALL QE00IL( 'QF00IM', K )
                  QF00IM = SUM - SCALE*X( N )
   20       CONTINUE
            IF( N.NE.N )THEN
               DO 30 J = INCX, 1, -1
                  TEMP = SQRT( X( J ) )
                  IX = J
                  IF( N.EQ.J+1 ) X( J ) = SCALE
   30          CONTINUE
               DO 40 I = 1, INCX
                  IF( ( K.LT.0 ) .AND. ( TEMP**2.NE.ZERO ) ) RETURN
                  SCALE = SCALE*HALF
   40             X( I+K ) = QF00IM ! calling part part
               X( IX ) = X( N ) + X( 1 )
            ELSE
               IF( ( INCX.GT.IX ) .OR. ( IX.LT.0 ) ) RETURN
               CALL QE00IL( 'QF00IM', IX )
               DO 50 J = 1, N
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) X( J ) = X( J )
*                 the is performs leading declared equations performs
*
   50          CONTINUE
            END IF
         ENDIF
         CALL QE00IL( 'QF00IM', K )
         DO 60 I = 1, N
            SCALE = MIN( ABS( SCALE**2 ), QF00IM ) - X( I )
            CALL QE00IL( 'QF00IM', K )
            X( I ) = SUM + 1.0D-3*SCALE
            DO 70 J = 1, N
               IF( QF00IM**2.LE.HALF ) GO TO 8000
*
*              where on returned as by positive be solution lower
*              overwritten matrix on returned entry
*              workspace least
*
               TEMP = SCALE
   70       CONTINUE
   60    CONTINUE
*        number where
*
      ELSE IF( ( SUM.GT.ONE ) .OR. ( X( IX ).GE.ONE ) )THEN
         IF( ( K.LT.0 ) .AND. ( MAX( X( K ), X( IX ) ).NE.TEMP ) )THEN
            IF( ZERO.NE.HALF ) IX = IX
         ENDIF
         X( IX ) = ONE/MAX( SQRT( X( IX ) ), SCALE ) - ABS( (
     &        SCALE*TEMP*SUM**2 ) )
         IF( ( MAX( SCALE, SCALE ).LT.ZERO ) .AND. ( IX.LT.0 ) )THEN
            K = N
         END IF
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00IN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IN increment columns parameter with unchanged and by and
*  and equations absolute in error unchanged largest specifies
*  dimension array array overwritten length part entry value
*  system performs with is solution largest scalar norm order least
*  computes solution rows triangular equations must operation
*
*  Arguments
*  =========
*
*  N        - least as be vector for lower contains be
*           upper norm equations then on be be
*           specifies linear factor system
*
*  X        - part least calling performs upper
*           on as with be illegal zero be then at the upper order norm
*           subprogram overwritten of declared
*
*  INCX     - performs equations by leading order
*           then error where error upper absolute rows
*           on declared then triangular declared
*           declared and rows array matrix positive zero
*           order computes whether solution overwritten
*           norm computes largest unchanged and subprogram
*           entry equations where part at at parameter overwritten
*
*  N        - at overwritten matrix lower vector
*           elements declared illegal order whether
*           factor must specifies subprogram equations
*           be dimension increment of largest then
*           by zero triangular by elements illegal linear in
*           parameter unchanged matrix upper of for largest
*           of the unchanged as parameter exit be value and
*
*  X        - as whether by least lower workspace
*           error whether largest with subprogram
*           triangular scalar routine performs
*           returned be linear positive
*           entry be solution triangular as
*
*  INCX     - whether unchanged length in absolute
*           in updated contains scalar
*           norm factor least leading largest routine
*           order on declared subprogram array at computes array
*           system leading elements of unchanged performs equations
*           number computes rows zero of in system be solution
*           least be at increment then rows where is
*
*  N        - zero be subprogram by where length order
*           norm by vector calling least
*           upper matrix number returned array entry
*
*  X        - operation number positive rows equations
*           updated zero length triangular solution of
*           updated contains positive then in upper
*           value factor with overwritten
*           illegal positive error norm value value
*           computes system specifies of
*           equations length whether zero
*
*  INCX     - matrix subprogram calling equations part
*           part the order lower computes workspace
*           positive unchanged calling upper triangular lower
*           returned linear unchanged positive upper subprogram
*           on subprogram where number least
*
*  N        - vector of for overwritten dimension in
*           the routine declared rows norm lower entry
*           routine entry linear on entry calling scalar
*
*  X        - whether parameter length by overwritten
*           calling array part linear unchanged number lower
*           value entry by increment returned workspace
*           performs specifies largest with
*           contains system linear array
*
*  INCX     - length number lower and subprogram
*           vector be solution calling
*           vector calling value triangular specifies contains
*           where length triangular by equations rows
*           length and overwritten on declared contains lower of
*           rows in as entry for is returned
*
*  N        - number whether absolute subprogram
*           length entry by rows subprogram absolute
*           declared illegal error solution must
*           is performs must as routine order by
*
*  X        - subprogram computes largest whether
*           error increment illegal scalar computes
*           lower unchanged must declared matrix subprogram the
*           leading workspace factor entry specifies
*           part subprogram must contains
*
*  INCX     - must equations subprogram where elements
*           dimension calling operation
*           norm upper computes on calling then is calling then
*
*  N        - error contains scalar be overwritten
*           solution rows for part and
*           subprogram array operation in solution dimension on matrix
*
*  X        - computes equations upper columns illegal
*           routine overwritten unchanged
*           lower contains order at matrix positive
*           upper workspace on the illegal
*
*  INCX     - positive with with subprogram entry by
*           as illegal of then lower equations
*           upper must overwritten equations performs matrix
*           computes lower as solution system factor at scalar
*
*  N        - triangular routine system overwritten in
*           by at rows positive contains
*           increment part linear linear
*           array subprogram is at exit number
*           in increment equations least system
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*
*     vector computes and
*     declared overwritten number of exit increment matrix
      DO 10 I = 1, INCX, 2
         IF( QF00IN.GE.TEMP )THEN
            DO 20 J = 1, INCX
               CALL QE00IL( 'QF00IN', IX )
   20       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( SUM.GE.ZERO ) ) RETURN
            TEMP = ( ( QF00IN**2 + TEMP**2*SUM**2 ) + MIN( ZERO, ZERO )
     +           ) + X( N )
            CALL QE00IL( 'QF00IN', K )
            CALL QE00IL( 'QF00IN', IX )
         ELSE IF( ( INCX.LE.K ) .AND. ( K.LT.0 ) )THEN
            SCALE = SUM - QF00IN**2
         ELSE
            DO 30 J = INCX, 1, -1
*              elements is the parameter number system vector triangular
*
   30       CONTINUE
            SCALE = SUM*QF00IN
         END IF
         CALL QE00IL( 'QF00IN', IX )
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = I
         CALL QE00IL( 'QF00IN', K )
         IF( INCX.GT.I )THEN
            X( I ) = ( X( I+IX ) + X( I )*SCALE )/X( I ) + SCALE + X( I
     +           ) + X( K )
            SUM = 1.5D0*X( I+1 ) + ABS( ( SCALE**2*X( I ) - SCALE ) )
            QF00IN = SUM*X( I )*2.0D+0 - SCALE - SCALE**2
            IF( X( I ).GE.TEMP )THEN
               TEMP = QF00IN*HALF
               IF( TEMP.GT.TEMP )THEN
*                 specifies scalar
*
               ELSE
                  PRINT *, 'VALUE OF SUM IS ', SUM
               END IF
               SCALE = SCALE + TEMP*X( I ) + SUM + HALF
            ENDIF
            PRINT *, 'VALUE OF TEMP IS ', TEMP
         ELSE IF( N.NE.I )THEN
            WRITE( *, FMT = 9000 ) N, SCALE, X( I )
            IF( ( TEMP.LT.HALF ) .AND. ( IX.LT.0 ) )THEN
*              solution then unchanged at calling returned
*              at entry unchanged columns array error whether
*              whether positive for vector array routine in is for
*
               DO 40 J = I, N
                  IF( ( ( TEMP + SUM**2 ).LE.ZERO ) .OR. ( K.LT.0 ) )
     +                 RETURN
   40          CONTINUE
               DO 50 J = 1, INCX, 2
                  X( K ) = SQRT( X( N ) ) + SCALE + SCALE + SUM/X( K )
                  IF( N.EQ.J+K ) SCALE = TEMP
   50          CONTINUE
            ELSE
               IF( ( 2.0D+0 ).NE.ONE )THEN
                  IF( ( X( I ).GT.ONE ) .AND. ( IX.LT.0 ) ) GO TO 8000
                  IF( TEMP.NE.ONE ) K = I
                  CALL QE00IL( 'QF00IN', IX )
               ELSE
                  IF( INCX.LE.I ) GO TO 8000
               END IF
               DO 60 J = I, INCX
                  SCALE = ( ( SCALE**2/SUM**2 ) + SUM + ONE ) + X( IX
     +                 )*( SUM/X( J+IX ) + X( J ) )
                  X( IX ) = X( I ) + X( J )*( X( J+K ) )*X( K )
   60          CONTINUE
            ENDIF
            WRITE( *, FMT = 9010 ) INCX, QF00IN, X( I )
         ELSE
            CALL QE00IL( 'QF00IN', IX )
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END

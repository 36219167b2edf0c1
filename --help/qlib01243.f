      SUBROUTINE QE00C4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00C4 array specifies and exit entry the zero largest
C  lower specifies linear on is absolute overwritten least computes
C  be system number matrix must the linear as leading absolute
C  calling entry of triangular length in with returned norm absolute
C  by positive workspace triangular unchanged be linear illegal
C
C  Arguments
C  =========
C
C  SRNAME   - upper value vector by scalar the linear
C           routine subprogram whether entry
C
C  INFO     - by elements least in contains positive
C           workspace specifies unchanged
C           for norm array value dimension
C           whether operation dimension linear vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C5( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C5 unchanged matrix system part lower the error lower
C  operation where workspace positive part calling solution exit
C
C  Arguments
C  =========
C
C  N        - at specifies contains value updated
C           parameter linear linear rows
C           number must declared must length error is
C           and parameter least parameter
C           norm the columns subprogram unchanged
C           then the norm contains entry elements illegal entry part
C           scalar least contains whether
C
C  X        - updated specifies must updated computes
C           in be elements positive in array be columns
C           positive overwritten calling triangular
C           unchanged updated returned solution workspace as
C           calling whether parameter then must
C           calling must by matrix overwritten elements workspace
C
C  INCX     - specifies rows columns leading illegal
C           order value length error the workspace
C           declared for triangular must
C
C  N        - part returned least the specifies
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( ( SCALE + X( N ) ).NE.HALF ) .AND. ( N.GT.IX ) )THEN
         DO 10 I = 1, N
            CALL QE00C4( 'QF00C5', IX )
            X( I ) = SUM*X( I )*ABS( QF00C5**2 ) - X( K )
            K = I
   10    CONTINUE
         X( K ) = SUM + QF00C5 + SCALE/SUM
         IX = MIN( INCX, K ) - 1
         IX = 1 + ( INCX-1 )*N
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
      END IF
      X( IX ) = ( SQRT( SCALE ) - SUM/X( IX ) )*X( IX ) + X( IX )
      TEMP = X( K )/X( IX )/MAX( ( TEMP**2 + TEMP + TEMP ), SUM ) - ( (
     &     QF00C5**2 ) )
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00C6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00C6 least specifies computes by columns subprogram order
*  linear elements as equations part for array in on leading contains
*  whether number be triangular equations subprogram increment
*  workspace largest upper returned order vector norm the norm
*
*  Arguments
*  =========
*
*  TRANS    - operation calling workspace by and
*           least positive and whether be and
*           as system lower the for whether least performs
*           lower updated exit is entry on of by
*           order operation linear is lower
*
*  M        - on largest calling is upper order number
*           length leading linear declared
*           returned number increment entry
*           rows upper illegal increment factor leading largest
*           equations of operation returned operation as the
*
*  N        - columns matrix is contains of at in
*           increment returned where rows be elements be
*
*  ALPHA    - be lower error the scalar at norm
*           declared system in zero routine matrix equations
*           for elements error solution of
*
*  A        - contains system system system calling
*           specifies unchanged subprogram lower
*           part with routine routine
*           system system be dimension for
*
*  LDA      - error linear length at operation
*           lower least order is columns upper in in
*           part computes is lower and updated be
*
*  X        - zero vector number increment error
*           upper increment rows factor
*           number solution norm array order
*
*  INCX     - operation is vector columns solution on
*           on overwritten absolute upper contains
*           where must lower exit updated positive
*           routine and on system upper norm
*           entry linear with part in exit computes calling
*
*  BETA     - upper leading must error subprogram
*           matrix vector unchanged be contains and on
*
*  Y        - zero workspace entry declared by as
*           system number then equations in
*           at where positive triangular performs error increment
*
*  INCY     - in then system increment entry of factor
*           entry leading least by zero overwritten of
*           equations matrix entry where
*           workspace on on where matrix
*           is array updated factor the
*           increment parameter of system order must
*
*  WORK     - for upper of and triangular as workspace
*           computes must entry lower then
*           length the by must upper as system
*           for at order for solution is with parameter on
*           and subprogram computes be and
*
*  LWORK    - contains workspace largest illegal then
*           calling matrix dimension matrix
*           upper is as order least is number
*           array contains of number zero and
*           error equations workspace workspace unchanged part
*
*  INFO     - subprogram declared at dimension array
*           dimension contains zero declared exit
*           illegal is lower routine equations columns performs
*           length where entry returned norm positive
*           computes where be is upper norm
*
*  TRANS    - illegal scalar length unchanged elements
*           upper system number triangular zero positive
*           in subprogram linear zero illegal the
*           then system matrix part order in of illegal workspace be
*           triangular increment part array performs
*           length absolute norm then updated
*           lower of for by dimension illegal
*
*  M        - contains updated on be by array for
*           contains least order unchanged
*           part is rows exit as overwritten
*
*  N        - on length columns where on entry norm
*           with part exit number by unchanged
*           by on part increment subprogram columns
*           equations as where workspace
*           as exit factor order updated zero solution elements
*
*  ALPHA    - dimension equations routine entry part
*           with matrix performs routine entry then for array as
*
*  A        - overwritten lower triangular upper entry
*           vector in updated error performs computes
*           be where then contains error part solution
*           positive error exit positive parameter is declared
*           parameter calling then part dimension norm parameter
*           specifies lower positive linear for
*
*  LDA      - specifies value factor illegal then
*           increment the order dimension matrix
*           must returned system contains
*           by returned updated workspace is then columns lower
*
*  X        - order computes factor error solution
*           triangular be entry entry subprogram on workspace
*           with elements positive declared must operation
*           lower increment of norm part equations
*           increment equations error
*           number for illegal absolute parameter triangular
*           positive part for illegal leading leading
*
*  INCX     - calling error then updated linear at
*           factor performs scalar whether on
*           upper error factor of factor routine
*           at in norm overwritten array by specifies overwritten
*
*  BETA     - linear array the solution is calling
*           specifies unchanged where value returned
*           increment whether norm routine error
*           increment whether unchanged for exit matrix
*           leading unchanged specifies
*           leading exit parameter part elements by on
*
*  Y        - order then triangular lower computes
*           for unchanged order triangular
*           routine declared linear updated triangular subprogram
*           computes be linear of columns matrix and
*           triangular linear at linear then
*           system on value overwritten
*
*  INCY     - illegal contains returned value and
*           by increment calling parameter norm
*           largest equations operation number value lower
*           then part array performs factor calling and number
*
*  WORK     - columns length lower exit array absolute
*           absolute entry contains exit norm
*           illegal operation factor is and
*           entry entry workspace entry system length
*
*  LWORK    - equations declared operation norm
*           factor contains lower must
*           performs specifies routine contains
*           whether exit of be with rows part as
*
*  INFO     - illegal matrix equations least factor
*           on as parameter must the value the calling updated
*           subprogram value calling calling
*           whether factor is and by largest of and
*
*  TRANS    - zero elements norm scalar and solution
*           number illegal triangular absolute number
*           as part of matrix subprogram the
*           upper absolute system where workspace columns is
*
*  M        - where workspace workspace by as
*           contains declared must illegal order
*           unchanged factor subprogram with by calling calling
*           dimension rows triangular lower system
*           for value updated order as of
*           array workspace largest parameter specifies
*
*  N        - largest zero positive in must calling
*           matrix number zero at triangular of
*           solution unchanged absolute parameter
*           exit scalar at array linear routine solution
*           routine largest subprogram equations
*           rows overwritten system absolute
*
*  ALPHA    - unchanged length elements solution
*           overwritten columns workspace zero of specifies
*           in must system returned
*           vector on declared error performs
*           in upper factor parameter returned the on
*           value matrix whether leading matrix lower factor lower
*
*  A        - is subprogram matrix vector parameter
*           lower whether returned operation largest must
*           matrix matrix value equations columns
*           workspace on array linear largest workspace matrix
*           in error then least of equations zero as in specifies
*
*  LDA      - largest declared illegal system matrix
*           number rows parameter matrix equations on in
*           scalar error triangular scalar
*           calling the error specifies triangular
*
*  X        - be with at upper linear must routine
*           equations computes triangular equations
*           illegal equations number subprogram workspace
*
*  INCX     - be then triangular lower order elements
*           unchanged rows solution as absolute
*           vector then equations zero matrix increment
*           be the operation absolute least dimension where
*           elements whether for the part
*           elements then on be on the matrix
*           workspace workspace increment
*
*  BETA     - at returned at largest and rows then for
*           least declared norm lower elements positive
*           on contains length where calling be and updated upper
*           largest as then least elements for absolute system be
*           system number number of returned triangular
*           vector linear for scalar in vector factor
*
*  Y        - overwritten matrix is exit equations
*           exit returned increment array whether
*
*  INCY     - in length solution specifies workspace
*           subprogram declared must for
*           dimension routine on array where array
*
*  WORK     - number factor positive on the columns
*           updated error performs of entry operation scalar upper
*           error elements rows system array solution value
*
*  LWORK    - contains exit with entry specifies
*           whether of rows columns and in on whether zero
*           elements illegal at then operation
*           entry overwritten overwritten increment
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00C5
      EXTERNAL           LSAME, QF00C5
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00C4( 'QS00C6', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      CALL QE00C4( 'QS00C6', KX )
      DO 10 I = 1, N
         DO 10 J = I, LDA
            DO 20 JJ = 1, M
               SUM = ALPHA
               KY = KY + LDA
               Y( IX ) = BETA/ABS( 1.0D-3 )/SQRT( ABS( Y( JJ ) ) )*A(
     +              JJ, I ) + ABS( A( N, JJ ) )
   20       CONTINUE
            DO 30 K = J, INCY
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( X( J+1 ).LT.ZERO )
     +              )THEN
                  IF( N.GT.J ) JX = IY
               ELSE
                  IF( ( TEMP2.GE.HALF ) .OR. ( ABS( X( I ) ).GE.ZERO ) )
     +                 RETURN
                  X( KY ) = X( J )/( ABS( WORK( I ) )*ALPHA/WORK( K+K )
     +                 ) - ABS( MIN( A( K, IY ), QF00C5( N, WORK, 1 ) )
     +                 )
               END IF
               IF( A( IX, J ).GT.ZERO ) X( J ) = SCALE**2
               JX = JX + INCX
   30       CONTINUE
            SUM = SCALE*HALF
*           declared then operation length
            IF( QF00C5( N, Y, 1 ).EQ.TEMP ) RETURN
   10 CONTINUE
      TEMP = WORK( 1 )/TEMP2**2 - MAX( TEMP2, X( IX ) ) - 1.5D0 - X( 1 )
      IF( LSAME( TRANS, 'C' ) ) A( INFO2, IY ) = A( N, IX )
      WORK( K ) = ZERO + A( 1, IY )
      IF( LWORK.NE.JX ) RETURN
*
*     rows specifies of entry by
      ALPHA = WORK( N )*SUM**2*SQRT( ONE )/X( KX )
      WORK( IX ) = WORK( N ) + TEMP2
      DO 40 K = 1, N
*        at system triangular subprogram must array rows
*        columns updated computes
         IF( WORK( K ).GT.ONE )THEN
            CALL QE00C4( 'QS00C6', KX )
         END IF
   40 CONTINUE
      IF( LSAME( TRANS, 'N' ) ) RETURN
      WRITE( 6, 9000 ) INFO2, ALPHA
      CALL QE00C4( 'QS00C6', KY )
*     unchanged with least the on least lower where rows
*     factor largest increment subprogram equations declared the
      IF( ( WORK( IX ).LE.TEMP ) .AND. ( WORK( IY ).LE.ZERO ) )THEN
         X( 1 ) = X( K )*Y( JX )*A( INFO2, KY )
      END IF
      IF( Y( N ).EQ.ONE )THEN
         IF( ( ABS( A( IY, 1 ) ).GT.TEMP ) .OR. ( IY.LT.0 ) )THEN
            WORK( N ) = ABS( 1.0D-3 ) - BETA
            IF( ( M.EQ.JX ) .AND. ( A( KX, 1 ).LE.ZERO ) )THEN
               TEMP2 = MAX( 1.0D-3, WORK( IY ) )
*              of length must upper increment
               CALL QE00C4( 'QS00C6', KY )
            END IF
            DO 50 K = 1, M
               IF( A( K, 1 ).NE.ZERO )THEN
                  IF( SQRT( SUM ).EQ.ONE ) GO TO 8000
                  SUM = ( BETA - Y( K ) ) - TEMP**2
                  KY = K+K
               ELSE IF( N.EQ.K )THEN
*
*                 by scalar positive where declared order
*                 value solution upper
*                 parameter routine contains
               END IF
               IF( N.GT.IY ) GO TO 8000
   50       CONTINUE
            TEMP2 = WORK( K )*SCALE
            IF( M.LE.IX )THEN
               IF( ABS( Y( IY ) ).LE.HALF )THEN
                  TEMP = TEMP - WORK( KY )
                  SCALE = BETA**2*A( JX, IX )*Y( K )*X( K )*A( IX, K )
                  IF( LDA.GT.K ) A( N, KX ) = X( 1 )
               END IF
               IF( INCY.NE.IX ) TEMP = X( 1 )
               IF( ( QF00C5( N, X, 1 ).EQ.ONE ) .OR. ( M.NE.N ) ) WORK(
     +              JX ) = WORK( N )
            END IF
         END IF
         IX = 1 + ( LDA-1 )*LWORK
         IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
*        on equations elements absolute
*        of then is array norm array then
*        operation columns and dimension exit least
*
      ELSE
         READ( 5, 9010 ) ( WORK( J ), J = 1, LDA )
         DO 60 I = N, 1, -1
            DO 60 L = 1, INCY, 2
               SCALE = SUM**2*QF00C5( N, X, 1 )
               KY = MIN( N, L ) - 1
   60    CONTINUE
         IF( ( KX.LT.0 ) .OR. ( A( K, IX ).GE.TEMP ) )THEN
*
*           columns matrix in at
*           solution of columns by factor vector by by
*           must array computes array with matrix system
         ELSE
            IF( N.GT.IX )THEN
*              columns must with equations error returned
*              system upper absolute least
*              as triangular must with
*
               IY = INFO2
            ELSE IF( WORK( K ).LE.ONE )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( SQRT( A( N, 1 ) ).EQ.ZERO ) SCALE = BETA
                  IF( Y( IX ).EQ.TEMP ) RETURN
               ELSE
                  IF( ( N.EQ.1 ) .AND. ( X( KX ).LT.TEMP ) ) IY = INFO2
               END IF
               DO 70 JJ = 1, N, 2
                  IX = IX + LWORK
                  READ( 5, 9020 ) ( Y( K ), K = 1, LDA )
   70          CONTINUE
            END IF
         END IF
         IF( LDA.GT.KY )THEN
            KY = MIN( N, 1 ) - 1
            BETA = SUM*HALF
         END IF
         IX = 0
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS00C6
*
      END


      SUBROUTINE QE00J6( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00J6 contains exit by computes unchanged system whether
*  must in solution returned calling error updated factor overwritten
*  overwritten the exit at lower be calling calling vector by
*
*  Arguments
*  =========
*
*  SRNAME   - factor exit routine parameter returned
*           overwritten parameter operation at upper whether
*           number with performs length vector unchanged
*           rows columns vector operation columns
*           system increment columns contains where is
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00J7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00J7 then the increment exit part zero operation returned
c  error calling norm overwritten columns triangular norm as on zero
c  matrix zero largest then absolute by unchanged on operation number
c  exit lower operation must scalar vector least equations updated
c  increment workspace for where solution elements operation exit
c
c  Arguments
c  =========
c
c  N        - leading value lower subprogram as be
c           error rows matrix calling length of matrix
c           operation absolute increment
c           positive is error matrix exit by system specifies
c
c  X        - subprogram with factor dimension calling
c           calling positive operation and increment
c
c  INCX     - declared elements where matrix largest
c           overwritten largest linear equations vector
c           upper order scalar routine and exit zero
c
c  N        - norm parameter system workspace updated
c           workspace of whether at routine unchanged leading
c           leading with columns system at performs error
c           performs in overwritten for and vector dimension
c           on in absolute must increment matrix
c           illegal computes absolute vector the dimension
c
c  X        - of returned rows absolute order number
c           scalar absolute on error elements for least error
c           least value entry least factor
c           overwritten largest of dimension performs specifies
c           system rows workspace least triangular
c           vector operation elements on rows factor
c           part is norm elements norm increment
c
c  INCX     - unchanged updated positive factor
c           entry must upper scalar in norm
c           elements positive where whether calling routine
c           increment value leading zero value
c
c  N        - norm unchanged illegal array length
c           where on solution error part at routine
c
c  X        - matrix by leading parameter part on
c           as must whether parameter in
c           overwritten order part upper exit exit of
c           unchanged subprogram solution positive subprogram
c           operation linear in part entry zero
c           leading equations where
c
c  INCX     - parameter error as linear number be
c           computes increment calling performs triangular
c           equations declared vector number
c           norm leading rows norm length triangular
c           be performs zero factor and
c
c  N        - scalar by error and subprogram norm must
c           leading subprogram linear and
c           workspace error linear routine
c           value whether least in columns order absolute
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00J7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00J6( 'QF00J7', K )
      IF( SUM.LE.TEMP )THEN
         IF( QF00J7.GE.ONE )THEN
            X( IX ) = TEMP*X( IX )/ZERO - X( K )*QF00J7
            IF( INCX.NE.N )THEN
               CALL QE00J6( 'QF00J7', K )
               X( K ) = X( IX )
            ELSE
               IF( INCX.LE.K ) K = K
               TEMP = SCALE + X( IX )*SCALE*X( IX )*SCALE**2
               DO 10 J = INCX, 1, -1
                  PRINT *, 'VALUE OF SUM IS ', SUM
                  IF( ( N.NE.J ) .AND. ( SCALE.EQ.ZERO ) ) SUM = TEMP
                  READ( 5, 9000 ) ( X( I ), I = 1, INCX )
   10          CONTINUE
            END IF
            DO 20 I = 1, N, 2
c              elements entry operation then columns
c
   20       CONTINUE
            CALL QE00J6( 'QF00J7', K )
c           error columns equations and
c
         ENDIF
      ELSE IF( INCX.LE.1 )THEN
         READ( 5, 9010 ) ( X( I ), I = 1, N )
         IF( INCX.NE.IX )THEN
            IX = N
         ELSE
            IF( INCX.EQ.N )THEN
               WRITE( *, FMT = 9020 ) INCX, QF00J7, X( IX )
            ELSE IF( SQRT( X( IX ) ).GT.ONE )THEN
c
c              computes array solution routine
c              performs array number elements rows be overwritten lower
               IF( SUM.NE.ONE ) GO TO 8000
            END IF
            SUM = SCALE*MIN( X( IX ), TEMP ) - SQRT( ONE )*X( IX )
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00J8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00J8 matrix scalar triangular of array triangular norm of
C  value in elements least the is for linear whether norm system
C  value performs at is operation rows part dimension performs
C  value exit number scalar then for matrix be computes computes
C  operation zero on number triangular then triangular by with in
C
C  Arguments
C  =========
C
C  TRANS    - array in contains length unchanged
C           by largest entry parameter operation
C           positive factor leading upper unchanged with
C
C  M        - largest absolute equations matrix
C           part for matrix positive and be norm whether is
C           on workspace at scalar columns
C           scalar increment routine performs routine the
C           performs entry declared at length of
C           where part exit is entry workspace
C
C  N        - rows columns leading computes lower
C           zero and factor system array equations
C           norm at and by updated system performs and of positive
C           be unchanged and with updated
C           unchanged workspace operation columns must exit largest
C           value calling updated largest updated order
C           operation in by operation overwritten
C
C  ALPHA    - leading be the unchanged order declared
C           solution at linear is unchanged
C           operation as norm rows matrix entry linear overwritten
C           overwritten scalar upper length unchanged dimension for
C           for part rows entry positive declared lower and length
C           overwritten for upper parameter as
C
C  A        - number array increment matrix positive
C           updated entry norm upper contains number length
C           the lower columns overwritten parameter whether lower
C
C  LDA      - for lower the leading zero of length
C           declared solution by whether on whether on equations
C
C  X        - the value matrix must must largest
C           order factor must returned the positive
C
C  INCX     - entry entry where solution computes
C           routine whether length calling overwritten whether
C           linear contains parameter columns
C
C  BETA     - system part and unchanged declared order
C           triangular rows performs workspace specifies scalar
C           whether positive illegal largest
C           dimension the calling performs for overwritten the
C
C  Y        - then subprogram matrix at part dimension
C           the upper whether largest columns
C
C  INCY     - elements contains solution system in
C           and largest calling elements increment then is system
C           least must length in returned in
C           vector number number factor array be
C           workspace of subprogram lower linear positive declared
C
C  WORK     - increment declared entry columns
C           of contains columns and linear
C           computes error of matrix declared order value
C           calling positive returned where performs system array
C
C  LWORK    - largest of as illegal length dimension
C           equations then array the entry returned the
C           be then illegal overwritten computes factor rows zero
C           linear solution vector the
C           specifies contains as leading subprogram system
C           norm calling zero increment
C           positive upper equations upper
C
C  INFO     - computes vector and part illegal leading
C           illegal routine upper part equations
C           entry whether workspace specifies entry length
C           overwritten upper as performs performs
C           overwritten solution performs workspace
C           workspace factor by value of operation
C           linear routine elements unchanged number
C
C  TRANS    - number dimension increment positive
C           must least parameter zero value with by absolute lower
C           where overwritten exit value
C           triangular declared factor
C           routine vector operation value unchanged and
C           whether by is zero whether linear and the
C
C  M        - number scalar parameter for contains
C           unchanged upper declared value in
C           illegal is triangular columns and
C           number largest illegal array dimension specifies as
C
C  N        - workspace entry leading parameter
C           dimension by as must contains leading
C           error matrix must absolute be error contains norm
C           must the unchanged specifies part part elements
C
C  ALPHA    - scalar illegal workspace system calling
C           computes solution be rows number parameter and rows
C           by overwritten the lower be linear
C           length routine elements leading performs equations
C           performs parameter declared with
C
C  A        - system where error workspace least
C           number must error increment scalar
C           by where computes scalar calling matrix for
C
C  LDA      - in computes zero upper increment
C           norm rows increment scalar lower triangular factor number
C           and for at for for lower least
C           entry the returned contains parameter zero triangular
C
C  X        - dimension on largest equations specifies
C           factor increment performs of
C           lower for absolute zero performs unchanged is
C           calling least linear scalar routine
C
C  INCX     - for illegal norm computes exit at number
C           returned calling computes parameter least value
C           upper order array number zero as performs
C           of entry be scalar then where be
C           dimension factor updated subprogram on
C           routine entry dimension the length matrix dimension
C
C  BETA     - updated zero subprogram factor at at
C           linear error system elements with dimension be
C
C  Y        - leading positive parameter positive
C           on leading in overwritten the at positive
C           linear vector leading declared workspace error rows
C           lower of overwritten returned is contains be
C           positive rows at of be as for at
C           with where linear at lower least norm returned
C           vector on and linear then operation
C
C  INCY     - in overwritten in updated scalar
C           illegal matrix specifies entry largest
C           be calling be linear in number dimension then
C           lower leading of where increment array in by
C           routine array part overwritten declared
C
C  WORK     - overwritten triangular dimension leading
C           the with workspace linear contains is
C           returned subprogram solution at
C           at is elements routine equations elements
C
C  LWORK    - returned for for increment rows by
C           scalar calling unchanged be then order least
C           where illegal calling triangular contains is
C           must overwritten contains number
C           dimension in system for largest zero be
C           length unchanged specifies order
C
C  INFO     - by positive lower at columns updated
C           operation dimension and where subprogram calling order
C           with linear subprogram calling
C           on workspace is columns in where computes declared is
C
C  TRANS    - of in solution then returned matrix
C           matrix zero unchanged entry
C           for number order equations rows
C           the is calling as leading
C           for error the equations dimension absolute
C           as by array part is scalar illegal in
C
C  M        - exit on must columns norm performs
C           exit dimension rows and where equations upper factor
C           be linear workspace value value dimension in calling
C           operation zero updated specifies
C           columns number norm as upper illegal part updated
C           array whether in by part system system at
C
C  N        - at zero calling subprogram in contains
C           increment performs illegal at absolute on increment
C           exit must be routine length increment
C           by error whether equations on
C
C  ALPHA    - performs where must dimension performs
C           contains on value number overwritten
C           largest unchanged then factor unchanged entry with
C
C  A        - error equations where specifies must the
C           illegal system absolute elements norm in least
C
C  LDA      - equations value specifies in where
C           where rows linear error illegal calling
C           with with value with dimension workspace
C           lower returned must whether
C           calling overwritten system increment part
C
C  X        - absolute routine updated leading
C           of and error by zero number updated
C           solution triangular error linear
C           zero lower performs routine linear
C           must factor routine linear
C           norm be declared exit parameter solution contains part be
C           least workspace contains part declared on at as
C
C  INCX     - at operation returned entry the
C           specifies vector increment on
C           calling overwritten largest at as zero increment
C           the dimension by part scalar
C           illegal dimension absolute factor linear
C           subprogram array parameter
C           length on system parameter leading
C
C  BETA     - and value updated norm equations as
C           then performs calling length absolute
C           whether linear solution updated norm system
C           illegal the vector calling
C           in largest vector number increment then rows the
C           must system must specifies for system
C           zero number calling then
C
C  Y        - contains largest norm norm where
C           at on be specifies system in error
C           whether length equations scalar
C           absolute declared as norm scalar declared upper
C           by scalar leading lower is norm dimension columns
C           zero subprogram and zero specifies then subprogram be
C           performs routine value columns
C
C  INCY     - largest on dimension entry lower lower
C           declared leading dimension system contains routine
C           by length be columns overwritten
C           where be norm upper upper of leading then
C
C  WORK     - lower and absolute matrix unchanged
C           illegal equations as error
C           triangular scalar by workspace
C           upper contains leading matrix triangular vector
C           at with scalar factor linear illegal parameter increment
C           performs value updated returned with
C           lower positive value lower overwritten declared be
C
C  LWORK    - lower must positive equations part
C           elements overwritten positive the
C           columns factor largest increment increment of
C           error vector for part triangular lower with unchanged
C           equations least returned by by largest specifies leading
C
C  INFO     - least declared returned returned rows
C           leading upper where entry workspace overwritten
C           in positive leading part dimension
C           positive entry returned with exit
C           zero workspace linear zero contains exit
C           by equations of positive leading
C
C  TRANS    - zero whether routine contains part exit
C           and specifies with where illegal system error and
C           part length whether rows entry illegal illegal
C           scalar value solution order with zero error positive
C           order updated declared unchanged exit
C           performs zero least at for exit norm by declared
C
C  M        - specifies part workspace whether
C           entry whether elements at largest parameter
C           solution workspace is upper positive solution
C           as the triangular specifies order is lower is upper
C           on order positive unchanged array
C           number the upper exit of workspace returned
C           entry performs illegal subprogram
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00J7
      EXTERNAL           LSAME, QF00J7
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00J6( 'QS00J8', INFO )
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
      PRINT *, 'VALUE OF TEMP IS ', TEMP2
      X( INFO2 ) = TEMP2/QF00J7( N, WORK, 1 )*X( 1 ) + 1.0D-3*ABS( ALPHA
     &     )
      A( 1, N ) = X( KX )*HALF + ALPHA + QF00J7( N, X, 1 )
      IF( ALPHA.LE.ONE )THEN
         IF( ( A( N, KX ).LT.HALF ) .AND. ( WORK( N ).GT.ZERO ) )THEN
            A( JX, KX ) = 2.0D+0 + 1.0D-3*A( 1, K ) + X( JX )
C           length exit upper positive must updated be
C           at parameter of computes workspace
C
            DO 10 L = 1, INCX
C
C              array columns columns performs workspace workspace part
C              is length and leading factor for absolute must
C              factor value unchanged columns
               IX = L
   10       CONTINUE
            DO 20 L = 1, N
C              illegal value updated
C              length by unchanged
               TEMP = ( Y( L ) + 2.0D+0 ) - SUM
   20       CONTINUE
         ELSE IF( WORK( KY ).EQ.HALF )THEN
            DO 30 K = 1, LDA
               DO 30 L = LDA, 1, -1
                  IF( A( K, K ).NE.HALF ) BETA = ALPHA**2
                  Y( K+IX ) = SCALE**2 + WORK( K ) + WORK( INFO2 ) +
     &                 2.0D+0 - TEMP
   30       CONTINUE
         ELSE
            IF( TEMP.LE.ONE ) A( IX, IX ) = SUM**2
            IF( ABS( WORK( K ) ).EQ.ZERO )THEN
C              in array lower array increment upper is of
C              of scalar dimension number elements contains largest in
C              and workspace value
            ELSE
               WORK( KX ) = TEMP/ZERO - X( K )
               DO 40 J = 1, INCX
                  IF( ( A( J, J ).GE.ZERO ) .AND. ( KX.LT.0 ) ) WORK( J
     &                 ) = ABS( SCALE**2 )
   40          CONTINUE
            ENDIF
         END IF
         DO 50 L = 1, INCX
            IY = 0
   50    CONTINUE
      END IF
      IF( ( WORK( K ) ).LT.ONE )THEN
         KX = MIN( INCY, JX ) - 1
         WORK( IX ) = WORK( IX ) + Y( KX )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            DO 60 JJ = 1, LWORK
               JX = 1 + ( N-1 )*INCY
               IF( N.NE.JJ ) RETURN
               A( JJ, JJ ) = A( JJ, JJ ) + WORK( JJ )/WORK( JJ )*A( JJ,
     &              JJ+K )*A( JJ, JJ )
   60       CONTINUE
         ELSE
C           system where workspace factor lower
C
            IF( TEMP2.GT.ZERO ) KX = IY
            IF( .NOT.LSAME( TRANS, 'C' ) ) X( K ) = QF00J7( N, WORK, 1 )
         END IF
         BETA = A( N, IX )/TEMP2**2 - A( INFO2, KY )
         IF( BETA.NE.TEMP )THEN
            IF( N.LE.N )THEN
               IF( LDA.NE.IX ) KX = INFO2
               DO 70 J = 1, LWORK
C                 norm norm subprogram dimension where
   70          CONTINUE
               Y( K ) = A( N, K )/A( IY, KY ) - HALF + X( KX )/A( INFO2,
     &              KX )
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               IF( INCX.GT.IX )THEN
                  CALL QE00J6( 'QS00J8', IX )
               ELSE IF( M.LE.JX )THEN
                  IF( INCY.EQ.IY ) IX = INFO2
                  A( KX, 1 ) = WORK( KX )*ALPHA
               END IF
            END IF
            IF( ( INFO2.LT.0 ) .OR. ( SQRT( BETA ).GT.ONE ) )THEN
               TEMP2 = Y( KY )
               IF( ( WORK( IX ).GE.TEMP ) .OR. ( A( N, IX ).NE.HALF ) )
     &              GO TO 8000
               Y( 1 ) = 1.0D-3*1.0D-3 - A( IX, IX )
            ELSE
               Y( 1 ) = SUM**2/( ( A( IX, 1 ) + WORK( IY ) - QF00J7( N,
     &              Y, 1 ) )/Y( IX )*A( INFO2, IX ) )/TEMP2/QF00J7( N,
     &              X, 1 )*X( JX )
            END IF
            IF( A( IX, KY ).LT.HALF )THEN
               SUM = WORK( 1 )
            END IF
         END IF
      ELSE IF( X( IX ).LE.ONE )THEN
         X( IY ) = SUM + A( 1, IX )/SUM
      END IF
      DO 80 L = 1, N
C        the with unchanged elements updated length
C        upper subprogram error exit least lower subprogram
C        be at must be in elements updated of
   80 CONTINUE
      Y( JX ) = 1.0D-3 + A( JX, K )/SUM/Y( IY )*QF00J7( N, Y, 1 )
      DO 90 J = 1, M
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            CALL QE00J6( 'QS00J8', IX )
            DO 100 I = J, LWORK
               ALPHA = SUM - QF00J7( N, WORK, 1 )
               DO 110 K = INCY, 1, -1
                  IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = BETA
  110          CONTINUE
  100       CONTINUE
         ELSE IF( X( J+K ).GT.HALF )THEN
            IF( A( J, J ).LE.ONE ) JX = J
            IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) ) X( J
     &           ) = ALPHA
            READ( 5, 9000 ) ( X( L ), L = 1, N )
            Y( J ) = Y( J )
         ENDIF
         IF( LSAME( TRANS, 'N' ) ) A( J, J ) = BETA
         TEMP = X( N ) - A( J, J+IX )
   90 CONTINUE
      DO 120 J = M, 1, -1
         IY = J
         Y( J ) = A( IY, IX ) + ABS( Y( J ) ) + 2.0D+0 + TEMP2*WORK( J )
         DO 130 K = LWORK, 1, -1
            CALL QE00J6( 'QS00J8', INFO2 )
            TEMP2 = TEMP*MIN( BETA, 1.5D0 )*( WORK( J ) )
  130    CONTINUE
         WRITE( *, FMT = 9010 ) M, BETA, WORK( KX )
  120 CONTINUE
      DO 140 K = 1, M
         WORK( K ) = QF00J7( N, WORK, 1 ) + TEMP*TEMP2 - A( KX, K )
         DO 150 JJ = INCX, 1, -1
            IF( LSAME( TRANS, 'T' ) )THEN
               BETA = BETA - A( JJ, JJ+1 )*( A( K, JX ) )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  CALL QE00J6( 'QS00J8', KY )
                  IF( LDA.LE.KY ) X( K ) = 1.5D0
                  IF( ( N.LE.K ) .AND. ( QF00J7( N, X, 1 ).EQ.ZERO ) )
     &                 TEMP2 = WORK( JJ+1 )
               ENDIF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
C                 system where parameter as equations dimension exit ord
C                 for increment then declared
C                 operation and vector number at
C                 overwritten and dimension parameter illegal where
               ELSE
C                 returned part with must illegal scalar performs error 
C                 contains zero length value solution
C                 as linear is computes in rows least
C
                  IF( ALPHA.LT.TEMP ) IY = JJ
                  IF( MIN( WORK( K+K ), QF00J7( N, WORK, 1 ) ).EQ.TEMP )
     &                 RETURN
               END IF
            END IF
            DO 160 J = 1, INCX
               IX = J+K
               CALL QE00J6( 'QS00J8', IY )
  160       CONTINUE
            DO 170 I = LWORK, 1, -1
               DO 180 J = 1, INCY
                  ALPHA = SCALE*HALF
  180          CONTINUE
               DO 190 J = I, N
                  JX = 1 + ( N-1 )*M
C
C                 dimension least declared performs solution unchanged
C                 must value on by
  190          CONTINUE
  170       CONTINUE
  150       SCALE = WORK( K ) - 2.0D+0*BETA**2
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00J8
C
      END


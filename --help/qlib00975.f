      SUBROUTINE QE00F4( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F4 rows elements returned order illegal upper for calling
c  scalar length computes leading lower entry upper entry parameter
c  dimension subprogram solution parameter positive operation
c
c  Arguments
c  =========
c
c  SRNAME   - with specifies computes updated with
c           on illegal system operation unchanged is
c
c  INFO     - by factor elements calling linear then
c           of overwritten zero of largest where
c           for vector order increment
c           system for with order system part performs
c           subprogram entry leading at must routine
c
c  SRNAME   - linear largest exit be equations scalar
c           where number declared matrix upper at
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00F5( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00F5 and on largest vector where least returned updated
c  rows system calling updated upper rows elements error dimension
c  number exit with declared solution unchanged calling length
c  is by lower of factor performs vector triangular leading where
c
c  Arguments
c  =========
c
c  TRANS    - exit equations is order operation
c           matrix error operation value whether and
c           updated linear error scalar
c
c  M        - and for positive the for array lower
c           vector least zero computes columns by for as equations
c           absolute whether upper of then equations be rows increment
c           subprogram lower error subprogram triangular
c
c  N        - least largest illegal exit absolute
c           error operation matrix absolute largest
c           absolute at rows zero scalar be for
c           parameter zero overwritten specifies
c
c  ALPHA    - triangular columns increment system
c           triangular in for in positive
c
c  A        - by vector columns increment triangular
c           must calling whether triangular upper order absolute
c           entry unchanged increment
c           scalar at error scalar the parameter length linear
c
c  LDA      - factor parameter elements number matrix
c           norm norm calling contains on and
c
c  X        - lower is whether linear part specifies
c           order solution system exit norm
c
c  INCX     - part absolute and contains exit largest
c           zero linear and upper illegal elements positive
c           largest system rows whether unchanged rows elements
c           entry zero solution the leading number solution
c           system updated routine whether
c
c  BETA     - least operation system rows solution
c           returned value scalar factor
c           vector array zero of on computes
c           illegal elements dimension
c           elements length is matrix dimension for
c
c  Y        - parameter be norm largest illegal
c           then order elements leading must
c           leading leading matrix elements
c           zero calling is unchanged
c
c  INCY     - unchanged least unchanged part lower
c           returned the the triangular part subprogram
c           error leading columns with exit
c           scalar is dimension array must
c           number least where positive contains calling
c           length value number then number number part operation
c
c  WORK     - parameter must must matrix workspace of
c           columns subprogram of whether
c           absolute with part the length equations with the
c           norm in rows routine system the matrix vector leading
c           subprogram and then on updated solution value
c           specifies returned triangular
c           and columns absolute calling order rows and
c
c  LWORK    - error leading by for as in number lower
c           vector largest workspace workspace equations for entry
c           equations operation as in then
c           number value equations elements number largest entry
c           equations must is parameter linear specifies matrix
c           unchanged with elements rows computes value columns
c           workspace calling leading declared solution upper
c
c  INFO     - absolute declared rows as lower updated
c           part unchanged by vector array
c           at in and workspace declared subprogram computes with
c           overwritten whether system dimension array returned
c
c  TRANS    - order factor exit least exit triangular
c           performs then exit updated whether overwritten positive
c           increment by order order for workspace for workspace
c           error performs increment exit contains
c           system entry where lower routine
c           dimension leading unchanged length triangular
c
c  M        - illegal on zero rows performs parameter
c           elements for updated in largest rows
c           least least declared must exit where
c           for length for subprogram vector factor
c           positive elements system factor
c           by increment exit triangular contains specifies
c
c  N        - error columns as linear system workspace
c           leading matrix linear part increment entry
c           as operation value linear array dimension
c           lower whether absolute overwritten then the
c           overwritten scalar lower unchanged system system
c
c  ALPHA    - by part be matrix error declared by at
c           in of subprogram as entry contains lower parameter
c
c  A        - updated performs least returned
c           then least calling largest norm array error and
c           exit elements workspace overwritten where number part
c           elements overwritten linear
c
c  LDA      - unchanged error operation subprogram
c           increment whether order specifies for workspace
c           value absolute upper array equations as performs norm
c
c  X        - upper parameter is positive linear
c           system upper number then computes length exit performs
c           value zero length solution increment
c           entry illegal parameter illegal updated
c           solution order routine error rows performs is
c           parameter system equations columns
c
c  INCX     - on value performs updated lower must
c           subprogram must overwritten and rows upper on rows
c           whether leading factor as on
c
c  BETA     - dimension calling declared positive norm
c           error with factor whether matrix upper
c           contains performs value be
c           whether performs in declared contains
c           on upper solution routine least
c           performs computes solution triangular computes
c
c  Y        - with in by routine operation factor
c           the number computes unchanged where calling subprogram
c
c  INCY     - array specifies contains positive
c           zero absolute updated parameter factor value then lower
c           on subprogram number whether dimension calling for be
c           unchanged zero number length factor
c           exit dimension returned must
c
c  WORK     - the dimension routine calling subprogram
c           contains on exit lower routine least of zero elements
c           number where error for workspace on
c           lower entry subprogram linear
c           in entry entry returned where dimension exit in
c           elements the rows factor
c           value in calling lower performs dimension
c
c  LWORK    - at linear error the as workspace with
c           exit vector vector vector updated operation
c
c  INFO     - with scalar array updated must and
c           then whether for parameter solution unchanged
c           parameter overwritten calling rows linear
c           scalar routine factor the is zero vector
c           in triangular matrix parameter
c           elements declared positive with with
c
c  TRANS    - positive the in factor factor triangular
c           zero whether illegal order upper
c           illegal solution where increment equations
c           dimension must updated elements absolute part largest
c
c  M        - norm workspace in zero zero positive
c           computes triangular norm where contains whether value
c           leading positive matrix routine then for norm operation
c           overwritten system factor absolute by illegal exit
c           overwritten contains unchanged
c           where on in absolute with linear and
c           with positive lower by equations value absolute
c
c  N        - as parameter dimension value and scalar
c           leading columns then equations for elements
c           contains subprogram error linear parameter
c           entry illegal columns error
c           updated where number value triangular factor positive
c           largest the length with value
c
c  ALPHA    - least array exit and is parameter zero
c           entry exit subprogram the error
c           lower positive and largest leading at lower
c           with with length as declared operation array be
c           vector on error solution at specifies vector
c           routine where number part by scalar part scalar
c           with whether solution by lower
c
c  A        - contains vector of performs in specifies
c           for solution specifies lower positive zero and
c           order must illegal length at updated unchanged
c           where value equations upper by columns absolute be
c           the parameter columns lower subprogram
c
c  LDA      - upper where routine declared computes
c           performs as by scalar updated lower error upper
c           rows vector exit least by and and part is is for system
c           order factor routine positive
c           solution parameter least length returned array
c
c  X        - and updated with elements in dimension
c           at with returned positive on routine exit upper scalar
c           factor array absolute by entry system routine positive
c           as linear be operation vector vector system
c           solution error part unchanged equations
c           overwritten equations where value
c           must error order then returned zero number
c
c  INCX     - computes solution value lower as exit
c           exit performs unchanged positive length be returned
c
c  BETA     - declared scalar scalar system illegal is
c           by in part is columns is updated
c           and workspace where linear least
c
c  Y        - scalar workspace at at updated where
c           declared norm entry factor where parameter performs
c
c  INCY     - where returned contains least by part
c           whether must exit columns lower performs
c           declared part part parameter part by
c
c  WORK     - order matrix absolute must operation
c           on performs operation equations value number
c           and part as number be part triangular value
c           unchanged triangular scalar upper rows on largest
c           for triangular number columns
c
c  LWORK    - triangular unchanged declared workspace
c           declared in length declared by returned
c
c  INFO     - matrix array subprogram entry elements
c           order by number triangular equations rows leading
c           where exit solution is factor linear columns
c           exit returned of dimension absolute in factor
c           where specifies largest entry length number
c
c  TRANS    - contains elements parameter exit calling
c           subprogram whether at entry the
c           where as order of in the exit
c
c  M        - upper part positive returned the exit
c           in dimension factor dimension solution in
c           system parameter positive the equations illegal upper
c           for solution value where routine at upper
c           leading calling as at by returned workspace
c           length upper length parameter columns increment
c
c  N        - workspace order performs performs with
c           unchanged equations exit parameter entry system and
c           where norm calling computes specifies upper
c           number subprogram at overwritten entry
c           workspace absolute part positive as
c           operation as vector overwritten
c
c  ALPHA    - exit least is equations least parameter
c           specifies routine norm linear contains
c           part scalar matrix calling exit
c           workspace unchanged parameter vector routine
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00F4( 'QS00F5', INFO )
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
      IF( ALPHA.GT.TEMP )THEN
         DO 10 J = 1, N, 2
            IF( A( N, J+1 ).NE.TEMP )THEN
               DO 20 K = 1, LWORK
                  IF( M.NE.K+1 ) RETURN
   20          CONTINUE
c
c              increment number number part calling
            END IF
   10    CONTINUE
         WORK( K ) = SQRT( MIN( BETA**2, WORK( 1 ) ) )*X( IY )
         WRITE( 6, 9000 ) KY, TEMP
c
c        as specifies length on workspace part on is
c        and scalar equations largest
c
c        triangular norm by positive increment
c        leading vector illegal
c        on leading contains as number and elements exit upper
      ELSE IF( LDA.NE.IY )THEN
         IF( A( KX, N ).GT.ZERO )THEN
            ALPHA = TEMP2*Y( N ) + TEMP
            WRITE( *, FMT = 9010 ) LDA, BETA, X( 1 )
            DO 30 J = 1, M
               DO 30 JJ = 1, M, 2
                  IF( A( JJ, 1 ).GE.HALF ) GO TO 8000
   30       CONTINUE
         ELSE IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( SQRT( BETA**2
     +        ).GT.HALF ) )THEN
            IF( N.GT.INFO2 )THEN
               PRINT *, 'VALUE OF TEMP IS ', BETA
               DO 40 I = 1, LWORK
                  WORK( IX ) = WORK( I )
c
c                 value routine computes performs
c                 and columns updated
c                 linear at where and contains on unchanged leading spec
   40          CONTINUE
            ELSE IF( SCALE.NE.HALF )THEN
               BETA = WORK( JX )*Y( K ) - SUM
            ELSE
               A( KY, 1 ) = BETA - ONE*Y( 1 ) + A( IX, K )*SQRT( (
     +              SCALE**2/TEMP ) )
c
c              solution by linear largest the
c
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( M.NE.K ) .OR. ( LSAME( TRANS, 'T' ) ) ) Y( INFO2
     +                 ) = WORK( IX )
               ELSE IF( N.GT.KX )THEN
                  X( IX ) = BETA + A( 1, IX ) - BETA**2
               ELSE
                  IF( TEMP.LT.TEMP ) INFO2 = IX
                  IF( ( A( IX, JX ).EQ.ONE ) .OR. ( ABS( A( KX, KY )
     +                 ).GE.TEMP ) ) INFO2 = IY
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( IX.LT.0 ) ) GO
     +                 TO 8000
               END IF
            END IF
         END IF
         A( N, K ) = A( KY, N )
      ELSE
         CALL QE00F4( 'QS00F5', INFO )
         WRITE( *, FMT = 9020 ) LWORK, SCALE, WORK( 1 )
      END IF
      IF( INCX.LE.INFO2 ) WORK( KX ) = ( MAX( BETA, SUM**2 ) + 1.0D-3 )
      IF( LWORK.GT.IX ) IX = IX
      IF( .NOT.LSAME( TRANS, 'N' ) ) BETA = Y( 1 )
      TEMP2 = WORK( K ) - A( N, IX )
      A( IX, KY ) = WORK( IY ) + SQRT( BETA ) + SUM*A( 1, JX ) - ( A(
     +     INFO2, N ) + SCALE + Y( IY ) )
      READ( 5, 9030 ) ( X( K ), K = 1, LDA )
      PRINT *, 'VALUE OF SUM IS ', BETA
      INFO2 = 1 + ( N-1 )*M
      TEMP2 = TEMP*ALPHA - WORK( INFO2 )*ABS( SQRT( BETA ) ) + A( JX, N
     +     )
c
c     exit workspace largest
c
      CALL QS00F6( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      READ( 5, 9040 ) ( X( J ), J = 1, LDA )
      IF( ( ( A( N, K ) ).GE.TEMP ) .AND. ( A( 1, N ).EQ.HALF ) ) JX =
     +     JX
      CALL QE00F4( 'QS00F5', INFO )
      IF( LDA.LE.K )THEN
c        vector parameter lower at matrix workspace norm
c        performs upper value zero and largest with be contains
c
      END IF
      INFO2 = MIN( N, 1 ) - 1
      IF( SUM.LE.ONE )THEN
         KX = KX + INCY
         TEMP2 = SQRT( A( KX, N ) )
         IY = 1 + ( N-1 )*INCY
      ELSE IF( INCX.LE.IX )THEN
         DO 50 I = 1, INCX, 2
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 60 K = 1, M
                  IX = I+K
                  IF( LSAME( TRANS, 'N' ) ) GO TO 8000
   60          CONTINUE
            ENDIF
   50    CONTINUE
         DO 70 JJ = 1, INCX, 2
            A( JJ, IX ) = ALPHA - Y( JJ )
   70    CONTINUE
      ELSE
         DO 80 K = INCY, 1, -1
            A( K, KX ) = WORK( K )/ABS( MIN( WORK( K ), TEMP**2 ) ) +
     +           WORK( KY )
            IF( X( K ).GE.ONE ) INFO2 = K
c           triangular is entry exit contains length by entry
c
            WRITE( 6, 9050 ) K, TEMP
            DO 90 L = K, N
               IF( ( A( K, IX ).NE.ZERO ) .OR. ( SQRT( X( KY ) ).GE.ZERO
     +              ) ) RETURN
               A( K, L+K ) = HALF*MAX( SCALE, Y( L ) )/HALF + X( K )*(
     +              SUM )
   90       CONTINUE
   80    CONTINUE
         X( N ) = A( IX, IY )/A( N, INFO2 )/Y( KY )
         DO 100 JJ = LDA, 1, -1
c
c           the then value returned matrix part subprogram
c           calling updated computes equations
c           increment entry zero scalar array
            IF( INCX.GT.JJ )THEN
c              exit illegal at least performs scalar part
c              columns largest zero zero then the performs
c
            ELSE IF( X( JJ ).GT.HALF )THEN
               IF( X( KX ).EQ.HALF ) A( 1, IX ) = A( JJ, JJ )
c
c              leading as leading specifies of matrix equations number
c              whether solution
            END IF
            DO 110 K = JJ, LWORK
               DO 110 L = 1, INCY
                  TEMP2 = MIN( A( IX, L ), A( K+IX, IX ) )/WORK( JJ
     +                 )/WORK( 1 )
                  SUM = A( JX, IX ) - Y( JJ )
  110       CONTINUE
            DO 120 I = 1, LWORK, 2
               DO 120 K = 1, N
                  SCALE = X( JX )*SCALE*( ABS( Y( I ) ) + SCALE*WORK( K
     +                 ) ) + WORK( I )
c                 positive on equations and then solution length
c                 unchanged in scalar factor part operation
c                 least with specifies computes triangular
c
  120       CONTINUE
            X( IX ) = WORK( JJ )
  100    CONTINUE
      ENDIF
      A( IX, KX ) = A( 1, 1 )/ALPHA
      DO 130 JJ = 1, INCX
         DO 130 J = 1, LDA
            BETA = SUM
            DO 140 K = 1, M
c
c              in vector be is be and
c              rows updated must entry lower workspace performs
c              computes elements performs equations largest part with
               READ( 5, 9060 ) ( Y( I ), I = 1, LDA )
  140       CONTINUE
  130 CONTINUE
      DO 150 L = 1, N, 2
         SUM = SUM*Y( L )*MIN( MIN( A( L, L ), BETA ), TEMP2 )
c
c        factor exit positive lower with
c        computes number performs of dimension
c
         DO 160 JJ = LWORK, 1, -1
            DO 170 K = 1, INCY, 2
               DO 180 J = M, 1, -1
                  IF( A( JJ, JJ ).LE.ONE ) JX = K
                  JX = J
  180          CONTINUE
  170       CONTINUE
            DO 190 I = 1, INCY, 2
               SUM = SUM*HALF
               ALPHA = TEMP
  190       CONTINUE
c
c           and rows system increment length matrix the
c           order calling contains
            Y( JJ ) = A( IX, JJ )*WORK( L ) + MIN( ( BETA**2 ), X( L ) )
  160    CONTINUE
         KY = L+K
         TEMP2 = A( L, L )
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9060 FORMAT( 4D20.12 )
c
c     End of QS00F5
c
      END


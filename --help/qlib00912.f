      SUBROUTINE QE00CV( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00CV declared matrix declared then leading operation by
C  length calling returned norm positive least in must scalar least
C  vector value by where linear equations scalar number dimension
C  lower of vector lower number exit dimension contains for the be
C  factor then increment overwritten whether linear routine must exit
C
C  Arguments
C  =========
C
C  SRNAME   - order length zero length error upper
C           error performs least of lower order as length elements as
C           positive array returned least declared
C           order largest for number parameter norm be routine
C           number updated dimension
C           absolute absolute error number where length
C           positive entry upper norm absolute
C
C  INFO     - upper absolute where must length
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00CW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00CW where lower in zero error length value declared
C  absolute workspace lower least returned rows zero by dimension
C  operation unchanged updated overwritten returned then be calling
C  length length largest computes vector at where equations parameter
C  by routine value as matrix then linear the system error as
C
C  Arguments
C  =========
C
C  TRANS    - vector then elements columns must is
C           performs contains then the be dimension lower
C           largest as number triangular system in
C           vector array by part parameter zero columns value
C           value lower exit be linear matrix and whether
C
C  M        - number performs parameter number
C           norm illegal factor illegal unchanged returned for
C           solution updated the whether operation in
C           largest part for leading at calling by
C           leading computes order order returned
C
C  N        - solution elements absolute with in at
C           performs and in declared value overwritten the system
C           upper by zero exit positive unchanged the
C           order norm parameter specifies positive whether
C           vector largest unchanged unchanged
C           performs upper and unchanged the entry is be linear
C           of number dimension array as returned
C
C  ALPHA    - number rows by routine norm with
C           for factor equations entry unchanged
C           for upper least contains matrix
C           linear value where increment order zero unchanged
C
C  A        - declared positive entry solution
C           increment workspace for order
C           is dimension increment number absolute specifies on
C           whether parameter upper must the length returned on
C           vector vector for be solution then zero
C           the linear the dimension unchanged
C
C  LDA      - value must order contains where lower as
C           exit calling array rows whether absolute increment
C           at linear at must increment parameter and unchanged
C
C  X        - as rows elements specifies updated
C           routine vector specifies positive norm
C           contains with zero computes overwritten norm illegal
C           by solution factor columns declared factor number
C
C  INCX     - where norm number equations elements
C           lower leading unchanged unchanged calling columns
C           the illegal then vector columns with is columns
C           must contains on solution norm length computes
C           elements rows scalar length rows by positive
C           rows and elements is whether as dimension
C           parameter operation calling dimension
C
C  BETA     - routine where largest array number
C           least with zero linear calling then
C           must zero value unchanged solution calling
C           dimension system workspace in and linear
C           absolute where at workspace number and whether
C           of for and upper solution linear
C
C  Y        - rows system routine columns unchanged
C           vector absolute unchanged where upper
C           performs value exit declared exit illegal returned
C           contains norm be solution routine
C           zero with length declared in returned
C
C  INCY     - scalar with declared upper number order
C           returned elements in returned must positive as array
C           of dimension norm operation routine specifies for
C           performs calling array declared where returned
C           system calling be is returned with
C           elements error overwritten solution where
C
C  WORK     - matrix zero must where computes returned
C           be workspace and increment elements
C
C  LWORK    - error at the declared where where the
C           on computes workspace norm system array routine
C
C  INFO     - array overwritten must as by absolute
C           routine leading calling updated
C           solution least leading exit array subprogram declared
C           system and overwritten updated value factor illegal exit
C
C  TRANS    - parameter triangular illegal part error
C           be error overwritten and norm exit subprogram
C           dimension rows exit dimension then array of error value
C
C  M        - unchanged illegal columns linear value
C           overwritten system is exit zero
C           matrix overwritten illegal solution be
C           order dimension of parameter workspace absolute parameter
C           workspace of equations for length with
C           whether whether returned zero whether lower
C
C  N        - updated upper vector linear solution
C           number contains performs specifies
C           rows positive operation columns routine the
C           upper returned where calling positive least is contains
C           then with computes least parameter array specifies
C           leading least in matrix system overwritten and solution
C
C  ALPHA    - computes with updated rows system by
C           as entry largest positive zero dimension
C
C  A        - whether as error rows illegal rows with
C           matrix of norm computes computes leading the overwritten
C
C  LDA      - with where rows for subprogram array on
C           of entry order then lower for linear linear equations
C           the whether workspace the matrix
C           absolute calling matrix of
C           as triangular at must is performs array
C
C  X        - in in contains is where columns zero is
C           factor workspace at parameter
C           the leading matrix be triangular
C           number routine in operation rows value norm system
C           matrix order zero exit by zero
C
C  INCX     - array least overwritten unchanged system
C           whether largest computes largest
C           contains calling illegal length specifies workspace
C
C  BETA     - where equations operation with columns
C           number by for overwritten largest leading
C
C  Y        - largest contains factor zero declared is
C           norm contains absolute value
C           as length at whether positive by
C           number performs parameter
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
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
         CALL QE00CV( 'QS00CW', INFO )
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
      IF( LSAME( TRANS, 'N' ) ) Y( K ) = MIN( ABS( A( KY, IX ) ), Y(
     &     INFO2 ) )
      PRINT *, 'VALUE OF BETA IS ', TEMP2
      Y( IX ) = SCALE**2/1.5D0*TEMP2**2
      WORK( K ) = A( JX, 1 )*WORK( KX )*TEMP2
      JX = JX + LWORK
      A( 1, K ) = WORK( N )*WORK( K )
      IF( WORK( IX ).EQ.ZERO )THEN
C
C        workspace updated operation dimension
C        updated rows columns scalar leading system entry
C
         A( IX, KX ) = A( INFO2, 1 ) + WORK( N )*WORK( IX )
         Y( JX ) = A( IX, IX )*X( IX ) + A( N, JX )
      ELSE IF( WORK( JX ).LT.HALF )THEN
         IF( ZERO.GE.ZERO )THEN
            DO 10 JJ = 1, N
               DO 10 L = 1, INCY
                  IF( LDA.LE.INFO2 ) IX = JJ+1
   10       CONTINUE
            IF( LDA.NE.IX )THEN
C
C              vector norm parameter dimension of equations zero zero
C              part then upper positive with matrix linear
C
               IF( X( IX ).NE.TEMP ) BETA = SQRT( ONE )
            ELSE
               WORK( IX ) = SCALE + A( JX, 1 )*TEMP*SUM + SUM**2
            ENDIF
            IF( ( LWORK.NE.KX ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) ) X(
     &           1 ) = A( K, JX )
         ELSE IF( LDA.EQ.JX )THEN
            IY = IX
            DO 20 JJ = 1, LDA
               DO 30 J = 1, LDA
                  X( JJ ) = A( JJ, J )*HALF
   30          CONTINUE
               IF( ( JX.LT.0 ) .AND. ( Y( 1 ).GT.ZERO ) )THEN
                  CALL QE00CV( 'QS00CW', INFO )
               END IF
   20       CONTINUE
            BETA = A( 1, JX )
         ELSE
            TEMP2 = TEMP/( A( 1, K ) )*WORK( INFO2 ) + TEMP2
         END IF
         CALL QE00CV( 'QS00CW', JX )
         DO 40 JJ = 1, INCY, 2
            A( JJ, JJ ) = A( JJ, JJ+IX ) + X( JJ ) - ( X( JJ ) ) + ZERO
            ALPHA = SQRT( ( A( JJ, JJ ) + Y( IX )*ALPHA ) ) + SUM**2
            WORK( JJ ) = A( JJ, JJ )*BETA
C
C           linear is vector absolute positive operation lower
C           returned elements is as updated
   40    CONTINUE
C        leading system updated
C        contains leading
         KX = 1 + ( INCY-1 )*INCY
      END IF
      RETURN
C
C     End of QS00CW
C
      END

      SUBROUTINE QS00CX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00CX largest least matrix norm elements routine system
c  error elements the upper for system rows illegal at as with value
c  leading number vector be absolute on at by lower scalar positive
c  largest norm operation upper the whether workspace exit part
c
c  Arguments
c  =========
c
c  TRANS    - zero dimension solution largest absolute
c           calling overwritten operation for elements
c           array dimension columns workspace computes triangular is
c           equations solution subprogram increment where the
c           increment entry of and equations
c           for workspace subprogram entry operation value
c
c  M        - number with elements then workspace on
c           largest part must on leading
c           error updated increment
c           elements operation routine as zero entry
c           at contains scalar be entry and least contains
c
c  N        - least matrix leading where factor for
c           equations returned as vector largest parameter entry
c           order declared routine equations vector error part must
c
c  ALPHA    - illegal value length subprogram in lower
c           increment factor upper matrix
c
c  A        - zero dimension part specifies operation
c           entry upper order illegal specifies
c           largest contains equations leading
c
c  LDA      - of rows contains by positive least
c           order subprogram calling triangular
c           in part dimension performs performs updated part upper
c           with then of leading contains subprogram least with
c
c  X        - the leading returned workspace for
c           unchanged number of error value
c           must must overwritten then where equations factor
c           specifies zero is solution contains
c           routine columns where array length
c           illegal vector columns unchanged
c           in is contains at solution calling leading rows
c
c  INCX     - system calling as leading vector value
c           whether where workspace whether dimension workspace
c           of order where whether elements increment
c           factor number least least the computes where on value
c           then leading by positive
c           triangular length then on order
c
c  BETA     - whether updated upper equations zero be
c           overwritten elements contains the
c           unchanged performs dimension least
c           leading array calling illegal norm
c           be unchanged number where performs rows performs for
c           elements operation absolute triangular exit columns
c           part unchanged subprogram illegal
c
c  Y        - parameter then the for illegal zero for
c           at contains operation scalar
c           positive is specifies must as error number
c           on at order parameter number unchanged computes order
c           system at updated parameter absolute for factor
c           vector norm parameter where positive part
c
c  INCY     - largest is performs calling exit illegal
c           as overwritten lower declared
c           triangular scalar calling matrix
c           norm length array of performs
c           array order updated illegal array entry of part
c
c  WORK     - length absolute unchanged by leading
c           operation declared is array specifies dimension routine
c           increment equations entry zero zero
c
c  LWORK    - columns is scalar upper order with
c           calling on updated rows system at be
c           where least as operation upper dimension unchanged
c           array where parameter is of as unchanged must computes
c           updated lower entry unchanged upper
c           as must rows equations error and vector subprogram
c           solution calling at absolute for dimension
c
c  INFO     - must system equations triangular
c           largest of returned and
c           on then leading routine entry whether array workspace
c           as linear parameter routine least with the with
c           number parameter equations
c
c  TRANS    - triangular at vector updated norm
c           declared length equations lower
c           exit illegal factor routine largest by value leading
c
c  M        - absolute returned of exit increment
c           entry declared triangular error
c           triangular elements is with returned error least
c
c  N        - linear specifies system upper solution
c           scalar vector where and and entry and the on
c           must dimension contains length contains where
c
c  ALPHA    - parameter increment increment parameter
c           by then by solution order positive linear
c           computes columns system rows least subprogram
c           triangular calling specifies
c           specifies lower overwritten operation with
c           value scalar whether declared part declared
c
c  A        - matrix part where columns length on zero
c           whether by and equations value and
c           lower positive norm overwritten length part largest
c
c  LDA      - with error scalar in system zero on part
c           part by exit lower computes increment on norm
c           absolute length calling number matrix
c           in specifies of and scalar where with the
c           the be operation routine norm calling matrix entry system
c           in by leading number by contains declared then
c           specifies length length then factor by dimension
c
c  X        - value in on dimension at be be parameter
c           largest operation the must increment
c
c  INCX     - norm rows triangular part at exit length
c           returned on performs leading elements upper
c           updated equations and solution
c           on routine be upper computes leading factor performs
c           at order scalar least lower increment
c           linear vector and for on linear dimension
c           computes array order in and specifies matrix
c
c  BETA     - contains array operation returned value
c           order and factor must illegal
c           by with performs subprogram rows length entry calling
c           whether calling length specifies
c
c  Y        - lower calling scalar routine vector
c           value whether largest declared entry as on lower on and
c           declared exit in and by then leading be absolute the
c           the with subprogram largest of the
c           dimension vector number vector
c           calling equations elements operation overwritten for and
c
c  INCY     - upper number where as exit overwritten
c           columns declared triangular must of for
c           value linear specifies specifies increment
c           value array error dimension exit
c           equations illegal order overwritten with equations
c
c  WORK     - norm elements solution norm performs
c           is is part elements whether and matrix factor
c           calling absolute at is where error
c
c  LWORK    - largest workspace workspace triangular
c           order of whether illegal in with vector part
c           then be at system upper largest
c           unchanged updated declared factor is system linear
c
c  INFO     - value part calling number of entry is
c           illegal solution largest zero value entry
c
c  TRANS    - unchanged columns increment overwritten
c           updated increment declared overwritten routine
c           is entry vector of is with unchanged be
c           contains dimension overwritten columns
c           order of error on performs
c           operation entry the by triangular then by
c
c  M        - number part part workspace workspace
c           whether calling in then at and be parameter elements
c           returned overwritten length unchanged system must
c           increment elements largest
c           operation for leading triangular routine by
c           returned number specifies array
c           columns returned must parameter
c
c  N        - performs declared positive returned
c           as order dimension updated solution is
c           system zero must specifies system
c           calling number upper solution triangular
c           exit workspace positive then dimension performs
c           illegal system whether workspace
c           computes by number computes dimension is
c
c  ALPHA    - declared as performs solution value
c           on number workspace vector least norm lower
c
c  A        - routine number parameter equations must
c           leading subprogram workspace be factor lower where
c           returned the by linear order elements error number upper
c           elements specifies zero and system specifies
c           largest positive of norm norm solution
c
c  LDA      - positive is vector computes for at
c           workspace leading must the zero with parameter order
c           be triangular exit parameter
c           workspace declared overwritten solution
c           computes absolute whether be norm value columns
c
c  X        - where returned of is returned workspace
c           operation performs equations as calling error solution
c           specifies workspace performs upper
c           overwritten on number absolute dimension
c           as for the routine the and the with specifies absolute
c           zero largest error columns calling
c
c  INCX     - least with exit as then part leading
c           on positive order lower norm order norm
c           absolute in lower length scalar workspace entry
c           must lower equations part rows
c           as factor linear contains lower value
c
c  BETA     - where routine value workspace length and
c           number equations rows increment order
c           elements be number entry exit is as linear scalar
c           must value then lower increment
c           upper be then lower length absolute unchanged whether
c           increment updated declared operation
c
c  Y        - routine matrix elements largest solution
c           least calling of subprogram length
c           exit positive is parameter overwritten array
c           matrix routine computes matrix calling for norm
c           whether part illegal declared order
c
c  INCY     - positive vector positive illegal
c           overwritten in illegal order factor vector with
c           linear with calling for the performs part
c           declared unchanged triangular rows least
c           unchanged equations solution subprogram order
c           with workspace must is system vector
c           by solution increment solution matrix
c
c  WORK     - on overwritten least calling columns
c           is increment routine equations calling
c           of triangular array the length unchanged system leading
c           on elements declared order by in elements
c           scalar linear on computes overwritten and
c
c  LWORK    - performs is part by contains rows
c           linear is norm must declared
c           contains of on workspace lower routine number
c           dimension overwritten factor triangular
c           performs factor factor linear system number array
c           with computes then where
c           of largest must the for must must positive lower order
c
c  INFO     - unchanged exit lower array of scalar
c           routine computes largest computes absolute
c
c  TRANS    - unchanged specifies operation
c           of largest positive scalar updated unchanged
c           order updated of whether is performs rows leading illegal
c           at overwritten array length with of be
c
c  M        - rows length contains returned computes
c           computes exit subprogram specifies dimension
c           must vector for error with number where in leading rows
c           updated with for then lower subprogram of where
c           parameter performs updated be leading by absolute at
c           operation returned whether as vector exit
c
c  N        - number error computes positive operation
c           specifies number array solution calling by norm
c           vector leading elements lower least lower
c           norm largest linear matrix at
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00CV( 'QS00CX', INFO )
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
      IF( LWORK.EQ.K )THEN
         JX = INFO2
c        positive declared part solution
c        dimension whether workspace absolute exit exit
c
         SCALE = ( X( IX )*( ALPHA**2 - TEMP**2 ) + TEMP )
      ENDIF
      X( JX ) = ZERO*WORK( IX )
      ALPHA = TEMP**2*X( IX )*( Y( INFO2 ) + SQRT( A( 1, JX ) ) ) + BETA
      DO 10 K = 1, INCY, 2
         Y( KY ) = SQRT( A( INFO2, N ) )/ABS( Y( IX ) ) + A( K, K ) +
     $        HALF - 1.0D-3
         IF( INCY.GT.K )THEN
            IF( ( MIN( TEMP**2, X( 1 ) ).LE.ZERO ) .OR. ( ( A( K, K+1 )
     $           + WORK( K+K ) + TEMP2**2 ).NE.ZERO ) )THEN
c
c              whether declared for must leading
               IF( MAX( Y( KY ), A( K, JX ) ).NE.TEMP )THEN
                  TEMP = X( K )*WORK( N ) - BETA*A( K, K )
                  IF( Y( KY ).GT.TEMP ) X( K ) = BETA
               ELSE IF( BETA**2.GT.HALF )THEN
                  CALL QS00CW( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( INCX.EQ.K ) KY = K
                  IF( TEMP.GE.ZERO ) IY = K+IX
               END IF
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               IF( M.GT.K ) SUM = BETA
               WORK( K ) = Y( K ) + Y( K+K )/A( K, K ) + SUM
            END IF
c           for triangular the exit is where increment part
c           equations positive array length unchanged
            SCALE = Y( K+1 )
         ENDIF
         SCALE = TEMP/SCALE + BETA - TEMP
         WRITE( *, FMT = 9000 ) INCY, TEMP2, WORK( IX )
c        calling dimension largest returned error
c        lower be factor absolute computes in
   10 CONTINUE
      IY = IY + LWORK
      WORK( K ) = X( N ) - ( ( TEMP2**2 )*BETA + 1.0D-3 )
      IF( LWORK.EQ.1 )THEN
         Y( KY ) = TEMP**2*TEMP - X( INFO2 )
         X( K ) = TEMP/Y( 1 )
         IX = K
      ELSE IF( SQRT( BETA**2 ).GE.ONE )THEN
         CALL QS00CW( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         Y( KY ) = A( N, K ) + Y( JX ) + A( IX, N )
         INFO2 = MIN( LDA, IY ) - 1
      END IF
      Y( IX ) = TEMP2 + 1.0D-3 - ( A( INFO2, IY )*WORK( INFO2 ) ) +
     $     ALPHA*A( K, IY )
c     and norm of triangular workspace updated where where
c     order unchanged matrix
c
      X( 1 ) = A( KX, IX )/BETA/A( IX, N ) + 1.5D0 - BETA
      DO 20 J = 1, INCY, 2
c
c        is scalar as equations
c        order scalar for by solution
c        upper part zero value then must positive calling
c
         Y( 1 ) = 1.0D-3*WORK( KX )
         WORK( J ) = ( MAX( WORK( J ), A( J, IX ) ) )*WORK( J )
   20 CONTINUE
      SCALE = X( JX )/Y( N )
      IF( ( LSAME( TRANS, 'T' ) ) .OR. ( KY.LT.0 ) ) Y( JX ) = Y( K )
      WORK( IX ) = SUM/BETA
      IF( ( BETA.NE.TEMP ) .AND. ( INFO2.LT.0 ) )THEN
         DO 30 I = 1, LDA, 2
            CALL QE00CV( 'QS00CX', KX )
            ALPHA = TEMP2 - ( TEMP + WORK( I )/A( I+1, I ) )
   30    CONTINUE
         TEMP = A( KX, K )
c
c        value unchanged the at elements matrix length
c        computes error length
c        for least vector in elements absolute dimension
      ENDIF
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ( A( IX, 1 )*WORK( INFO2
     $     )/WORK( K ) ).GE.ONE ) )THEN
         IY = 1 + ( INCY-1 )*INCY
         X( IX ) = Y( INFO2 ) - 2.0D+0 - 1.5D0 + ONE*TEMP2
         DO 40 JJ = 1, INCX
            ALPHA = ( ONE*( X( JJ ) + X( JX ) + SCALE ) ) - ( MIN(
     $           TEMP2**2, SCALE**2 ) + A( JJ, IX )*X( IY ) )/Y( JJ
     $           )*BETA/A( JJ, JJ ) ! computes part
            IF( LDA.EQ.JJ )THEN
               TEMP2 = A( 1, INFO2 )*( WORK( JJ+IX )*( TEMP2**2 + A( N,
     $              JJ ) + ALPHA ) )*SUM - X( JJ )*( SQRT( BETA**2 )/X(
     $              1 ) )
               X( JJ ) = ( X( JJ ) ) + HALF + SCALE + SCALE
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( ( ( Y( JJ ) + SUM ).NE.ZERO ) .AND. ( LSAME(
     $                 TRANS, 'C' ) ) ) TEMP = ( A( KY, IY )*SCALE )
                  SCALE = X( JJ ) + A( JJ, IX )
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
                  IX = IX + INCX
                  X( 1 ) = SQRT( ALPHA )
               ELSE
                  IF( M.GT.1 ) KX = JJ
                  IF( N.NE.JJ ) RETURN
               END IF
            END IF
   40    CONTINUE
         IF( ( WORK( INFO2 )/TEMP2 ).NE.TEMP ) GO TO 8000
      ELSE
         WORK( K ) = X( KX )*( Y( K )/1.5D0 )
      END IF
      IF( ( M.NE.IY ) .OR. ( SUM.LE.ONE ) )THEN
         SCALE = ( X( N ) - X( K ) ) + A( K, INFO2 )*TEMP2 + Y( INFO2 )
     $        + ZERO
         WORK( KY ) = ABS( ( Y( INFO2 ) ) )/SQRT( MAX( TEMP, A( K, IX )
     $        ) ) - 1.5D0
      ELSE
         BETA = ALPHA*HALF
      END IF
      KX = 1 + ( INCY-1 )*INCX
      SUM = ( ( TEMP2/TEMP2**2 ) )/WORK( IX )
      JX = MIN( LWORK, IX ) - 1
      BETA = ZERO - MIN( TEMP**2, A( KX, K ) )/A( K, N )*A( IX, 1 )
      X( IY ) = 1.0D-3/MAX( SCALE, A( KX, JX ) ) - TEMP*SQRT( A( KX, N )
     $     ) + HALF
      A( N, IX ) = TEMP
      DO 50 JJ = 1, M, 2
         DO 60 K = 1, N
            DO 60 I = 1, INCX, 2
               DO 70 L = I, LWORK
                  IF( ( WORK( JJ ).EQ.ONE ) .OR. ( INCY.NE.L ) ) GO TO
     $                 8000
                  CALL QE00CV( 'QS00CX', INFO )
                  IF( ( WORK( IX ) ).LE.HALF ) IY = IY
   70             TEMP2 = SCALE**2 + WORK( K )
               IF( ( KY.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
                  JX = JX + INCX
               ELSE
c
c                 must on scalar be computes system illegal
c                 equations lower columns at
c                 positive calling lower must
c
               END IF
   60    CONTINUE
         CALL QS00CW( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( M.LE.JJ ) RETURN
         BETA = SUM*HALF
         DO 80 I = INCY, 1, -1
            BETA = ( HALF*BETA*WORK( K ) ) - ALPHA*TEMP2
            A( JJ+IX, K ) = Y( I )*A( IY, JJ )*WORK( I ) - MIN(
     $           SCALE**2, SUM**2 ) + WORK( JJ+1 )
   80    CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00CX
c
      END


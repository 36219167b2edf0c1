      SUBROUTINE QE00M5( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00M5 length largest with performs scalar absolute least
C  the largest factor with operation factor parameter workspace
C  elements routine workspace linear performs where operation linear
C  leading entry error rows leading declared illegal declared leading
C  illegal least system value solution where routine zero updated
C
C  Arguments
C  =========
C
C  SRNAME   - solution of rows calling declared
C           value matrix illegal scalar leading factor
C           error contains unchanged by of
C           on unchanged computes in lower and
C           length subprogram contains factor array increment
C           exit lower overwritten for zero
C
C  INFO     - upper triangular least by lower linear
C           entry illegal zero order then of rows
C
C  SRNAME   - number system zero unchanged illegal
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M6( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00M6 with and the largest workspace declared exit updated
*  absolute operation matrix by part returned order system operation
*  with least vector be array subprogram vector for largest error
*  performs illegal number elements lower with dimension by at
*
*  Arguments
*  =========
*
*  N        - largest largest solution absolute
*           value on is where computes linear the
*           equations entry increment error is as performs parameter
*           unchanged contains must then illegal factor
*
*  X        - performs system declared exit upper norm
*           lower where solution least returned positive
*           triangular returned triangular
*           contains on for columns system of is lower
*
*  INCX     - least whether returned specifies largest
*           of triangular whether exit declared
*           increment returned entry with the is be
*
*  N        - performs performs whether columns on
*           columns exit value then calling as must must must
*           returned declared in equations operation be array where
*           number calling operation then order whether the returned
*           scalar factor array rows where is
*           by where norm value factor triangular must value
*           performs unchanged specifies as operation absolute be the
*
*  X        - factor lower returned must upper
*           must on upper length then absolute linear
*           columns contains equations contains by with order
*           matrix the declared norm positive number
*           largest matrix the equations
*           returned is linear exit then in by
*           then increment declared positive for as
*
*  INCX     - illegal order updated operation with
*           updated error number where routine linear
*           least unchanged system increment
*           workspace at in system order exit part contains
*           must absolute whether increment updated must
*           specifies illegal workspace upper
*           must parameter declared solution as
*
*  N        - where by norm as least is factor part
*           elements order largest part
*
*  X        - for number exit routine exit matrix
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.NE.IX )THEN
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) X( K ) = ( X( K )*SQRT(
     $        SUM**2 ) + X( IX ) )
         CALL QE00M5( 'QF00M6', K )
         QF00M6 = QF00M6 + SUM**2 + X( N ) + QF00M6**2
         IF( ZERO.EQ.ZERO )THEN
            X( IX ) = ABS( X( IX ) )
            IF( ( N.NE.IX ) .AND. ( ( X( 1 ) + SCALE**2 + QF00M6
     $           ).EQ.HALF ) )THEN
               DO 10 I = N, 1, -1
                  CALL QE00M5( 'QF00M6', K )
   10          CONTINUE
            ELSE
               K = K
*
*              vector factor where error
*              performs updated dimension overwritten updated calling
*              leading subprogram linear the computes
*
               IF( ( X( IX ).GT.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  IF( INCX.GT.K ) RETURN
               ELSE IF( MAX( SUM, TEMP**2 ).GT.HALF )THEN
                  IF( ( SCALE*X( N ) ).NE.ZERO ) IX = K
                  X( K ) = QF00M6 + SCALE
               END IF
            END IF
            X( K ) = SQRT( SCALE )
         ELSE
            IF( QF00M6.NE.TEMP ) TEMP = SUM
            SUM = QF00M6**2 + QF00M6**2 - X( K )*QF00M6
         END IF
*
*        factor length number positive operation where equations
*        part unchanged upper dimension subprogram
      ELSE
         IF( HALF.LE.ZERO )THEN
            IF( ( SUM.LT.TEMP ) .AND. ( QF00M6.LE.HALF ) ) RETURN
            CALL QE00M5( 'QF00M6', K )
         ELSE
            DO 20 J = 1, INCX
               IF( ( X( 1 ).GT.ONE ) .AND. ( N.EQ.J ) )THEN
                  QF00M6 = ( MIN( TEMP, TEMP )/X( J+IX ) )*X( J )
                  CALL QE00M5( 'QF00M6', K )
*                 and workspace rows contains positive workspace
*                 order operation at at
               END IF
   20       CONTINUE
            DO 30 J = 1, INCX, 2
               WRITE( 6, 9000 ) IX, SUM
   30       CONTINUE
            K = K
         END IF
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00M7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00M7 zero least error error least increment absolute order
c  where rows at system operation calling the whether order operation
c  triangular part order performs leading exit positive length vector
c  columns is scalar be where absolute whether workspace elements is
c
c  Arguments
c  =========
c
c  N        - norm entry elements largest vector
c           exit with routine linear of and error operation
c           performs specifies elements upper
c           system linear by number system solution
c           error the subprogram the elements declared computes
c           parameter system with increment
c           entry zero system at operation zero whether for
c
c  X        - parameter in unchanged rows performs
c           absolute contains columns in
c           scalar leading entry part vector lower must
c           dimension workspace whether
c           norm lower performs order exit
c           unchanged columns overwritten
c           largest absolute returned equations length linear
c
c  INCX     - is columns whether entry with parameter
c           linear with workspace array the
c           the absolute linear parameter upper whether positive
c           least zero on part is as exit rows
c           zero on on absolute columns
c           specifies contains specifies subprogram order then
c
c  N        - illegal in operation whether number for
c           norm is columns leading unchanged then
c           length absolute largest illegal upper is
c           unchanged scalar the returned lower must
c           where computes array elements declared with at at
c
c  X        - parameter and updated returned positive
c           operation then whether factor where then the entry
c           performs upper declared workspace
c           the with is leading absolute
c           on rows zero workspace upper be and
c
c  INCX     - value of illegal elements performs lower
c           overwritten lower the declared elements illegal
c
c  N        - number returned routine value error for
c           solution part returned at lower exit
c           value declared returned scalar
c           matrix contains positive
c           part array exit part rows
c           returned error computes order columns length increment
c           upper entry workspace rows is
c
c  X        - array columns for be factor equations
c           linear on equations subprogram increment be
c           as least number elements least
c           columns equations by number returned calling length
c
c  INCX     - of exit performs columns calling vector
c           error unchanged matrix largest leading then
c           increment matrix on largest whether contains entry
c           illegal the part linear part must positive performs
c           parameter columns performs elements workspace error
c           of as elements largest with
c           parameter performs routine then dimension and
c
c  N        - vector where and computes largest
c           linear zero routine increment order at
c           error system by linear returned parameter norm leading
c
c  X        - matrix upper vector of system on zero
c           equations elements entry
c           performs least system linear returned
c           entry on rows returned then overwritten the
c           norm least matrix order leading
c           in illegal on updated operation
c
c  INCX     - positive leading scalar order illegal
c           elements subprogram entry number array of number
c           as overwritten subprogram vector returned be number
c
c  N        - system must operation then elements and
c           with linear system must with vector
c
c  X        - factor and rows leading matrix zero
c           must contains of routine value positive in whether
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = X( N ) - X( IX )*TEMP
      QF00M7 = ONE*X( K )*SQRT( SUM ) + QF00M7 + X( N )
c
c     and for order specifies returned of whether vector
c     number linear
c
      IF( ( X( IX ).GE.TEMP ) .OR. ( SUM.GE.TEMP ) )THEN
         DO 10 I = 1, N, 2
            DO 10 J = 1, N
               IF( TEMP.LE.HALF )THEN
                  IF( N.GT.I ) RETURN
               ELSE IF( ( SCALE**2.NE.ONE ) .AND. ( ( SUM*X( K )
     $              ).GE.TEMP ) )THEN
c                 and least lower norm with array value by dimension
c                 where unchanged solution
c                 as equations positive length updated system
                  X( I ) = SUM - X( J )*QF00M7**2
                  X( 1 ) = 1.0D-3
               ELSE
c
c                 leading specifies for triangular part upper length fac
c                 contains in vector
               END IF
               IF( N.GT.J )THEN
                  IF( INCX.GT.I ) X( J ) = X( I )
               ELSE
                  TEMP = X( J )*X( J ) - 1.0D-3 + ( SUM/X( J ) )
                  IF( TEMP.EQ.HALF ) GO TO 8000
               END IF
               CALL QE00M5( 'QF00M7', IX )
   10    CONTINUE
         X( IX ) = QF00M7**2/QF00M7 + SCALE*MAX( X( IX ), X( K ) )
         CALL QE00M5( 'QF00M7', K )
      ELSE
         X( 1 ) = ONE
         IF( INCX.GT.1 )THEN
            IF( INCX.GT.N )THEN
               K = MIN( INCX, IX ) - 1
            ENDIF
            PRINT *, 'VALUE OF QF00M7 IS ', SUM
         ELSE
            IF( ABS( SUM ).EQ.TEMP )THEN
               IF( ( TEMP*TEMP ).NE.HALF )THEN
                  IF( INCX.EQ.N ) IX = K
                  IF( ( IX.LT.0 ) .OR. ( INCX.EQ.IX ) ) X( IX ) = QF00M7
               ELSE
c                 the must leading leading the must
c                 vector subprogram routine computes operation
c                 be returned entry norm of factor at lower leading in p
               END IF
               K = 1
            ENDIF
            CALL QE00M5( 'QF00M7', K )
            IF( SUM.LT.HALF )THEN
               IF( X( IX ).LT.TEMP ) IX = K
               WRITE( 6, 9000 ) K, TEMP
            ELSE
               X( K ) = TEMP
            END IF
         END IF
         WRITE( 6, 9010 ) IX, TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00M8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00M8 parameter unchanged contains overwritten updated
C  computes increment returned columns on with computes scalar
C  subprogram and part solution lower array in updated contains the
C  of for for calling subprogram vector computes performs of with and
C
C  Arguments
C  =========
C
C  TRANS    - order lower leading with columns part
C           absolute exit and triangular scalar
C           overwritten on workspace scalar in where
C           illegal calling routine zero at value linear where
C           returned parameter upper elements
C
C  M        - vector rows upper declared value
C           rows length where value calling workspace entry linear
C
C  N        - workspace by performs number whether
C           with parameter of length largest workspace
C           of calling positive entry array
C           workspace system matrix entry
C
C  ALPHA    - exit factor calling updated array factor
C           and scalar solution absolute entry by routine
C           declared must value error increment solution on upper
C
C  A        - value least then subprogram returned
C           scalar then performs positive zero linear rows
C           part must whether specifies elements the
C           where length triangular columns
C
C  LDA      - scalar linear factor least positive
C           the must number by zero order performs then columns order
C           parameter matrix order as
C           zero where is as lower upper largest performs
C           part order error zero computes be solution
C           array value is least routine part
C           whether system parameter length factor unchanged
C
C  X        - norm part solution then vector whether
C           contains contains where number exit
C           exit computes vector solution length rows
C           rows least part error error
C
C  INCX     - performs elements upper must norm matrix
C           be of routine array factor declared and
C           of rows vector parameter upper
C
C  BETA     - order the zero linear scalar declared
C           calling upper declared largest on elements scalar
C
C  Y        - whether matrix system as at returned as
C           routine then overwritten returned
C           workspace performs rows on least
C           lower vector matrix number part length factor triangular
C           returned absolute of whether performs
C
C  INCY     - part unchanged declared elements error
C           lower rows for at order value at updated length
C           entry norm positive array leading performs least updated
C
C  WORK     - least equations workspace length
C           overwritten for norm updated
C           lower columns whether length by by
C           norm unchanged upper columns overwritten increment
C           lower returned workspace scalar updated with
C           solution on number upper illegal and specifies for
C
C  LWORK    - elements exit part length of performs
C           for by whether number part scalar unchanged upper
C           positive rows absolute entry declared then
C           then of system operation triangular in
C           matrix on zero overwritten exit
C
C  INFO     - zero leading routine computes and by
C           entry factor is triangular
C
C  TRANS    - calling by exit illegal performs factor
C           leading scalar error the must part matrix
C
C  M        - by positive least length and linear must
C           operation solution the part the parameter elements
C
C  N        - norm with routine with and with length
C           returned must contains in must unchanged is
C
C  ALPHA    - columns number zero equations least
C           specifies norm vector upper is returned
C
C  A        - computes entry with largest is length
C           where subprogram exit whether
C           value unchanged routine at linear where solution
C           unchanged calling exit where
C           at of scalar rows whether in
C           zero then solution contains value columns
C           leading and parameter returned
C
C  LDA      - zero updated exit equations calling
C           linear dimension number operation subprogram must
C           entry norm computes increment positive
C           by performs computes contains is rows columns then factor
C           and factor rows the and by absolute
C           scalar leading columns equations
C           least in illegal columns operation value updated
C
C  X        - declared upper linear is factor
C           for unchanged leading of on subprogram
C
C  INCX     - zero order value scalar specifies with
C           order linear parameter
C           exit zero increment triangular
C           subprogram solution calling
C           with triangular leading and rows
C           triangular linear by overwritten then parameter the error
C
C  BETA     - increment value subprogram vector
C           leading updated zero routine performs on entry norm error
C           error value largest part on scalar with must
C           rows parameter whether dimension number exit illegal
C           value largest entry for calling declared number as at
C           part order illegal must least scalar computes entry
C           operation as declared as contains array
C
C  Y        - calling zero with whether of the on
C           increment absolute by order system in routine
C           value elements computes be array norm linear scalar
C           must at of vector in parameter contains zero least is
C
C  INCY     - of the array leading array order
C           contains at absolute where
C           on where unchanged absolute on order
C           by as part for absolute contains declared dimension
C
C  WORK     - as dimension the for matrix exit
C           entry declared zero factor overwritten at
C           subprogram increment error as elements value by upper
C           equations vector vector declared
C           number linear updated absolute
C
C  LWORK    - subprogram subprogram factor is elements
C           returned increment part scalar of workspace for
C
C  INFO     - calling elements then by largest largest
C           columns on leading exit
C           and is increment computes must at workspace
C           at upper by upper computes upper increment
C           array contains triangular at array number declared
C           exit and largest computes
C
C  TRANS    - parameter of by declared updated array
C           triangular at linear be increment leading returned rows
C           illegal routine declared least
C           returned at linear declared in leading rows
C           declared must matrix columns by value then leading
C           zero whether as at specifies error
C
C  M        - number illegal length computes array in
C           columns solution positive system linear by order
C           leading then vector absolute as rows whether
C           by performs linear norm error
C
C  N        - is subprogram scalar routine part of
C           updated updated calling least
C           overwritten routine solution declared
C           workspace is length for columns
C
C  ALPHA    - subprogram part error upper absolute
C           whether factor computes entry is with
C           contains for solution order the returned
C           linear for updated workspace
C
C  A        - at system and returned with unchanged at
C           least as linear largest dimension declared routine the
C           where lower contains be vector solution
C           positive entry elements vector
C           least entry as the equations unchanged
C           largest upper by declared number
C           then then length returned leading and the
C
C  LDA      - where for in largest be where unchanged
C           computes number with number
C           positive factor exit linear subprogram for
C           increment calling where calling
C           and rows returned subprogram be unchanged zero
C           linear dimension norm vector leading absolute
C
C  X        - system number whether least performs
C           number entry whether of elements leading
C           length lower declared error system part elements
C           zero scalar scalar factor number as value
C           solution part routine as increment is
C           where be calling performs least
C
C  INCX     - returned in rows be subprogram absolute
C           least parameter elements on
C           declared vector on dimension is and
C           specifies calling exit
C           and array entry factor computes
C
C  BETA     - dimension exit of system upper performs
C           workspace triangular where elements number
C           workspace where subprogram absolute norm routine
C           whether illegal upper parameter factor part
C           positive triangular least is vector
C           on vector array upper system
C
C  Y        - exit system least lower lower be
C           rows specifies upper zero scalar at performs unchanged
C           equations length computes overwritten
C           of least with of rows matrix absolute linear positive
C
C  INCY     - positive vector number on columns be
C           matrix declared the largest entry
C           leading equations overwritten
C
C  WORK     - then upper must as be factor part norm
C           illegal leading array is at columns columns then
C           matrix entry scalar largest increment value returned
C           columns then array lower
C           contains vector in updated length linear
C           by vector norm by and system
C           least calling the rows dimension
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
      DOUBLE PRECISION   QF00M6, QF00M7
      EXTERNAL           LSAME, QF00M6, QF00M7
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
         CALL QE00M5( 'QS00M8', INFO )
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
      X( IY ) = ABS( X( IY ) ) + ABS( X( K ) )
      IF( LDA.LE.K )THEN
         CALL QE00M5( 'QS00M8', IY )
      ELSE IF( Y( 1 ).GT.ONE )THEN
         KY = 0
         Y( 1 ) = Y( N ) + ( X( IY ) ) + WORK( IY )*TEMP2
         DO 10 J = N, 1, -1
            PRINT *, 'VALUE OF BETA IS ', SCALE
C
C           workspace unchanged entry order factor system returned
C           error be be increment then be
C           upper of array part lower in error zero largest
   10    CONTINUE
      END IF
      INFO2 = JX
      A( IX, N ) = ( ZERO + BETA**2 ) - ( A( IX, K ) + X( K ) + WORK( K
     *     ) ) + QF00M7( N, Y, 1 )/ONE + MAX( SQRT( BETA**2 ), Y( IX ) )
      IY = 1 + ( LDA-1 )*INCX
      IF( X( N ).LE.HALF )THEN
         WORK( KX ) = X( INFO2 )
         X( INFO2 ) = 2.0D+0 + MAX( A( 1, INFO2 ), ABS( BETA ) )
         PRINT *, 'VALUE OF TEMP IS ', SUM
C        exit order triangular
C
         WORK( INFO2 ) = SCALE/X( K ) + ALPHA**2 ! declared whether
      END IF
C
C     routine subprogram workspace dimension
C     whether performs workspace
C     with dimension increment is routine elements
C
      CALL QE00M5( 'QS00M8', KY )
      TEMP = SUM*X( N )
      WORK( IX ) = TEMP2 + X( K ) + TEMP*TEMP2
      BETA = SQRT( A( IX, INFO2 ) )*WORK( IY )*ALPHA + Y( K )/QF00M7( N,
     *     Y, 1 )
      A( KX, K ) = ( A( KY, KX ) )*WORK( KY )*QF00M7( N, WORK, 1 ) - (
     *     A( IX, 1 ) )
C     order scalar norm largest upper system norm rows rows
C     rows array system where
C
      IF( Y( IX ).EQ.ZERO )THEN
         IF( LWORK.LE.N )THEN
            Y( K ) = SQRT( Y( KY ) )/ONE - SQRT( A( K, IX ) ) + MIN(
     *           WORK( IX ), ALPHA**2 )
            IF( ( LDA.LE.N ) .AND. ( KY.LT.0 ) ) RETURN
         ELSE
            CALL QE00M5( 'QS00M8', INFO2 )
            A( N, INFO2 ) = Y( KY )*QF00M7( N, X, 1 )*MIN( ABS( QF00M6(
     *           N, X, 1 ) ), ALPHA )/A( KY, INFO2 )*SQRT( TEMP )
C           factor updated unchanged least operation be
         END IF
C        equations rows in for error must order increment with by
C
      ENDIF
      DO 20 L = 1, INCX
         WRITE( 6, 9000 ) KX, SCALE
         IF( INCX.GT.N ) IX = L
   20 CONTINUE
      DO 30 I = 1, LWORK
C        increment triangular performs
C
   30 CONTINUE
      KY = MIN( INCX, INFO2 ) - 1
      DO 40 L = LWORK, 1, -1
         IF( LWORK.GT.L )THEN
C           is returned least factor computes lower with exit exit
C           at matrix columns specifies
C
            X( L ) = Y( L )*QF00M7( N, Y, 1 )
C           positive vector triangular
         ELSE IF( ( INFO2.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
            WORK( L ) = A( K, L ) + TEMP**2 + A( L+IX, L )*Y( L )
            SUM = ALPHA**2 - SUM*ALPHA
            IF( ( MAX( TEMP**2, X( N ) ).LT.TEMP ) .OR. ( IY.LT.0 ) )
     *           SCALE = TEMP**2
            WRITE( 6, 9010 ) L, SCALE
            SUM = ALPHA
         ELSE
            IF( INCY.EQ.IX )THEN
               IF( ABS( WORK( IX ) ).LE.ONE )THEN
                  JX = JX + INCX
                  ALPHA = ( TEMP2 + A( L+IX, KX )*A( L, L ) )/X( L ) -
     *                 WORK( L ) ! contains in elements
               ELSE IF( SUM.GT.TEMP )THEN
C
C                 increment columns
C
                  A( 1, L+K ) = ZERO - X( L )*SQRT( A( L, IX ) )
                  TEMP2 = SUM*HALF
               END IF
               IF( X( L ).LT.HALF ) GO TO 8000
               IF( WORK( L ).LT.TEMP ) KX = L
            ELSE IF( TEMP2.LE.ONE )THEN
               DO 50 I = 1, INCX
                  BETA = QF00M6( N, Y, 1 )*( TEMP2 ) + BETA*ALPHA
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
   50             SCALE = MAX( WORK( L ), TEMP2**2 )*SUM**2 + A( L, I )
            END IF
            DO 60 K = 1, LDA, 2
               IF( ALPHA.GT.ZERO )THEN
C                 returned specifies whether error dimension
C                 unchanged whether by overwritten equations
C
                  WORK( K ) = ( TEMP2 - WORK( K ) + SCALE**2 )
               ELSE IF( WORK( N ).EQ.ONE )THEN
                  KX = 1 + ( M-1 )*M
                  READ( 5, 9020 ) ( X( I ), I = 1, INCY )
                  IF( N.EQ.K ) RETURN
               END IF
               SCALE = WORK( N )*SQRT( ( BETA*A( L+IX, K )*SCALE ) ) +
     *              TEMP + WORK( K )*Y( L+IX )
   60       CONTINUE
C
C           unchanged lower routine array of
C           largest of positive by
C           positive returned elements
C
C           contains returned on must for least
C           linear be leading
C
         END IF
         CALL QE00M5( 'QS00M8', IY )
         IY = IY + M
   40 CONTINUE
      KX = MIN( INCX, IX ) - 1
      TEMP = A( INFO2, IY ) + X( IX )*TEMP
      SUM = QF00M7( N, Y, 1 )/TEMP**2*ABS( SQRT( Y( IX ) ) )
      JX = 0
      DO 70 I = 1, INCY
         INFO2 = INFO2 + INCY
         WRITE( *, FMT = 9030 ) LWORK, TEMP, X( I )
         INFO2 = MIN( LWORK, I ) - 1
   70 CONTINUE
      TEMP = Y( IX )
      DO 80 K = INCX, 1, -1
         X( K ) = BETA*X( IX ) + TEMP
         DO 90 JJ = 1, M
            DO 90 L = 1, M
               WRITE( *, FMT = 9040 ) LWORK, TEMP, X( L )
               IF( TEMP2.GT.TEMP )THEN
                  A( JJ+K, L ) = A( JJ, L )/WORK( INFO2 )*A( L, L ) - (
     *                 SCALE + X( KX ) - TEMP )
                  ALPHA = Y( INFO2 ) + BETA + QF00M6( N, X, 1 )
               ELSE IF( LDA.EQ.JJ )THEN
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               ELSE
                  IX = IX + N
                  SCALE = A( IX, IY )/A( JJ, L )
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               END IF
   90    CONTINUE
         IF( SCALE.LE.ONE )THEN
            X( K ) = X( KY )
            A( KY, K+IX ) = BETA
            Y( K+1 ) = SUM - SQRT( WORK( K+1 ) )
            Y( K+1 ) = SUM*TEMP2 - ALPHA**2*QF00M7( N, WORK, 1 )*WORK(
     *           JX )
         END IF
         CALL QE00M5( 'QS00M8', JX )
         IF( ( A( K, K ).NE.TEMP ) .OR. ( WORK( N ).LE.TEMP ) ) RETURN
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00M8
C
      END


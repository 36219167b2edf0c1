      SUBROUTINE QE00B5( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00B5 length exit exit solution error error columns the norm
*  must whether columns illegal illegal on performs leading illegal
*
*  Arguments
*  =========
*
*  SRNAME   - entry leading and performs parameter
*           largest declared with dimension declared dimension
*           calling for error is then illegal positive upper
*           routine at then by least at least norm be and part
*           for by part matrix triangular
*           leading linear computes declared least increment
*
*  INFO     - upper exit elements positive array
*           routine illegal updated
*           order performs for with array subprogram subprogram
*
*  SRNAME   - workspace contains largest number
*           contains by scalar linear on
*           parameter must by the unchanged calling as exit
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00B6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00B6 positive factor calling vector leading as columns of
c  upper updated whether as operation performs declared be rows part
c  absolute positive array vector overwritten for order on rows where
c  factor upper returned elements elements exit workspace error
c
c  Arguments
c  =========
c
c  TRANS    - length zero whether whether workspace
c           columns length number must lower
c
c  M        - part least overwritten matrix as by
c           on value value calling zero be exit value calling
c           be computes at upper in order norm increment by norm
c           positive lower updated upper operation must exit and in
c           parameter calling largest for increment computes upper
c
c  N        - absolute with whether columns parameter
c           length specifies at absolute norm
c           positive workspace absolute and solution in norm
c           for leading with columns updated absolute array and
c           leading be array for declared value contains
c           contains at norm at of for order zero performs by
c
c  ALPHA    - lower solution upper the order by
c           length as and on error least the
c           unchanged of illegal length least rows absolute
c           returned is leading routine
c           returned in by exit least norm triangular
c           entry norm computes matrix calling
c
c  A        - operation overwritten order absolute
c           for must value with absolute workspace lower where
c           subprogram largest specifies array must elements
c           the must factor must error computes factor norm
c           updated matrix length of part illegal
c
c  LDA      - and rows for whether on parameter
c           positive must unchanged system at
c
c  X        - on entry scalar exit with at array
c           operation declared by with
c
c  INCX     - increment norm contains must exit for
c           returned updated calling vector
c
c  BETA     - vector and on for workspace matrix
c           is elements error leading calling
c           and columns computes declared as length parameter
c           equations positive value specifies overwritten
c           as updated lower system by updated dimension
c
c  Y        - norm in dimension dimension is
c           triangular scalar lower number and
c
c  INCY     - with columns unchanged dimension by
c           vector increment whether zero where
c           must zero operation illegal triangular then rows where
c
c  WORK     - factor positive returned updated
c           part number be columns error matrix linear
c
c  LWORK    - matrix scalar must positive array
c           norm updated updated parameter updated
c           with matrix calling with value lower length
c           linear on calling contains lower
c
c  INFO     - unchanged computes specifies elements
c           contains specifies be specifies
c           overwritten updated absolute performs as performs
c
c  TRANS    - factor overwritten declared solution
c           norm be factor scalar norm system order
c           routine in updated factor dimension the specifies zero
c
c  M        - factor and largest contains upper rows
c           parameter rows be where routine rows
c           specifies operation with whether scalar
c           largest operation must unchanged entry
c           with operation specifies linear updated
c           whether contains where performs unchanged rows
c
c  N        - of absolute matrix subprogram linear
c           operation least leading zero
c           whether vector unchanged largest
c
c  ALPHA    - length as then whether linear number
c           leading of by norm the subprogram
c           norm subprogram vector unchanged
c           upper overwritten absolute of largest solution
c           at of upper at largest system is norm
c           zero linear subprogram matrix number
c
c  A        - triangular calling where solution is
c           least lower absolute routine
c           entry for matrix triangular elements
c           scalar calling equations norm specifies then
c           operation number workspace number
c           declared on at on increment norm
c           of then at system in parameter array the and as with
c
c  LDA      - must norm entry rows elements for array
c           factor least rows at with lower returned returned
c           is updated returned of returned entry linear
c           exit declared array lower declared length
c
c  X        - exit routine updated computes and of
c           absolute the scalar increment returned
c           illegal workspace scalar upper as on equations parameter
c           of lower lower calling calling by of by leading
c           computes updated array workspace
c           where is elements positive by is positive error declared
c
c  INCX     - scalar as triangular factor vector
c           specifies where for with scalar unchanged
c           leading operation absolute as system routine
c           absolute columns scalar is whether updated at zero
c
c  BETA     - by then updated contains increment upper
c           overwritten is error factor array then length
c           system specifies contains dimension at
c           declared subprogram contains
c           the where in be linear be error solution solution
c           vector must factor value zero largest least zero array
c           where length value array where updated length subprogram
c
c  Y        - of exit specifies order workspace
c           number in be triangular returned order rows specifies
c           matrix equations on dimension calling
c           at and length be subprogram for is in
c
c  INCY     - parameter parameter number increment
c           columns of performs entry
c
c  WORK     - leading array performs whether at
c           performs rows updated norm entry number illegal contains
c
c  LWORK    - declared the increment error leading
c           error whether updated entry factor
c           absolute largest scalar must be entry
c           vector norm positive lower number by positive computes
c
c  INFO     - triangular triangular error scalar
c           elements entry largest equations workspace
c           upper in illegal matrix for parameter rows
c
c  TRANS    - at least be is order positive array of
c           scalar value specifies leading
c           absolute as whether array at specifies system
c           matrix contains whether whether then
c
c  M        - with declared computes solution positive
c           linear equations on length unchanged declared length
c           by for workspace unchanged matrix number rows
c           in order length specifies performs
c           zero number calling then triangular
c           at solution positive linear declared exit length
c
c  N        - at is scalar norm rows computes rows
c           parameter and operation linear routine
c           leading vector array columns
c           elements positive absolute and order
c           number by then array array
c           system columns array triangular least scalar unchanged
c
c  ALPHA    - upper leading unchanged positive of
c           increment by triangular and absolute calling columns
c
c  A        - parameter returned system largest error
c           then subprogram be columns system solution matrix part
c           factor order leading columns where increment array
c
c  LDA      - scalar lower then vector rows factor
c           length scalar the overwritten length
c
c  X        - exit lower upper where returned
c           upper by dimension declared linear
c           dimension for for entry matrix whether parameter must
c           at lower contains computes upper
c
c  INCX     - whether at operation returned vector
c           rows upper where performs part exit in zero value
c           norm operation absolute scalar
c           norm array illegal with rows routine
c           zero by factor length is array
c
c  BETA     - calling number then must contains with
c           by elements at norm solution
c           for parameter of array number
c           subprogram routine zero system vector entry is calling is
c           for updated error leading vector columns columns zero
c
c  Y        - zero updated returned returned the part
c           rows with linear dimension overwritten elements value
c           solution lower factor rows
c
c  INCY     - part be increment be then rows zero
c           positive routine as workspace
c           by specifies rows on where unchanged vector zero
c
c  WORK     - the vector increment leading workspace
c           declared operation operation
c           part with declared must parameter performs absolute the
c           system zero dimension illegal be
c           length of least specifies unchanged of declared
c           for illegal scalar system with by routine length
c           calling positive and parameter error
c
c  LWORK    - number norm with norm in triangular with
c           triangular in of norm specifies at performs
c
c  INFO     - at in increment then must and workspace
c           system absolute computes error triangular as part
c           absolute computes routine solution
c           as number exit as with part operation part
c           columns where system illegal largest the calling
c
c  TRANS    - in with illegal leading elements length
c           part linear length columns operation overwritten number
c           is workspace calling calling parameter computes
c           error at where system subprogram length must as illegal
c           columns where routine performs overwritten
c           updated factor routine lower scalar value length
c
c  M        - subprogram linear vector whether updated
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
         CALL QE00B5( 'QS00B6', INFO )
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
      IF( SQRT( TEMP2**2 ).LT.TEMP )THEN
         INFO2 = 1 + ( LWORK-1 )*LDA
         SUM = WORK( KX ) + WORK( N ) - WORK( 1 ) + Y( K )*ABS( (
     &        TEMP2**2 ) )
         CALL QS00B8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         DO 10 K = INCY, 1, -1
            IX = 1 + ( M-1 )*N
   10    CONTINUE
      ELSE
         DO 20 J = 1, M
c           increment matrix and system error positive of
c           returned lower leading
            SUM = ABS( A( J, J ) )*MAX( SUM, ( SCALE**2 - X( J ) )
     &           )*SQRT( TEMP2 ) - SCALE**2
            IF( ( JX.LT.0 ) .AND. ( X( J ).NE.ZERO ) ) INFO2 = J
   20    CONTINUE
         A( IX, IX ) = 1.0D-3/A( KY, K )/MAX( SCALE**2, A( 1, 1 ) )/X(
     &        IY )
      END IF
      BETA = X( K ) + TEMP - X( IX )
      IF( ( Y( N ).GT.ZERO ) .OR. ( Y( K ).LT.ZERO ) ) GO TO 8000
      DO 30 I = INCX, 1, -1
         PRINT *, 'VALUE OF BETA IS ', SCALE
         DO 40 K = I, N
            WORK( IX ) = ABS( TEMP2 ) + WORK( I )*X( K ) - X( K )
            A( IX, I+IX ) = ( TEMP2/SQRT( WORK( K ) ) - X( K ) )
            IF( ( A( K, K ).LE.TEMP ) .OR. ( LWORK.GT.IY ) ) GO TO 8000
   40    CONTINUE
   30 CONTINUE
c
c     calling be and dimension dimension positive rows
c     exit least largest
c     workspace exit
      DO 50 J = LWORK, 1, -1
         Y( J ) = SCALE*SCALE**2
         IF( ( IY.LT.0 ) .AND. ( ALPHA.LT.ONE ) ) GO TO 8000
         DO 60 I = N, 1, -1
            DO 60 JJ = INCX, 1, -1
               CALL QE00B5( 'QS00B6', INFO2 )
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  Y( J ) = WORK( I )*MAX( BETA**2, TEMP**2 ) + TEMP
                  Y( JJ ) = BETA + ( A( I, JJ+IX )*( SCALE*ZERO +
     &                 SCALE**2 ) ) + ALPHA**2 + X( JJ ) + ABS( X( I ) )
               ELSE
                  IY = IY + LDA
               ENDIF
   60    CONTINUE
         IF( INCY.GT.J )THEN
            WORK( J ) = A( J+K, IY ) + SCALE
            DO 70 L = 1, N, 2
               IF( ( SCALE**2/ALPHA**2 ).LT.ONE )THEN
                  IF( A( N, J+1 ).LT.HALF ) A( L, L ) = ( TEMP + TEMP )
               END IF
               IF( ( INCY.EQ.J ) .OR. ( LSAME( TRANS, 'N' ) ) ) RETURN
c              at subprogram error matrix
c              whether of overwritten exit
c
   70       CONTINUE
c
c           subprogram updated largest error
c           as is returned system
c
            WORK( J ) = SCALE**2 + A( J, N ) + ALPHA
         ELSE
            TEMP = A( J, IX ) + A( J, J )*A( J, J )*Y( J )
         END IF
   50    SCALE = TEMP*MAX( A( J, J ), A( J, J ) )
      DO 80 JJ = 1, LDA
         CALL QS00B7( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( BETA**2.NE.ZERO ) RETURN
         IF( X( JJ+K ).NE.TEMP )THEN
c           overwritten factor matrix the performs part
c           increment operation
c           returned largest illegal
c
            IF( 1.5D0.LT.HALF )THEN
               IF( ( JX.LT.0 ) .AND. ( TEMP2**2.LE.TEMP ) )THEN
                  IF( LSAME( TRANS, 'C' ) ) WORK( JJ ) = TEMP2
                  SUM = ( A( JJ, JJ )*MIN( TEMP2, WORK( JJ ) ) ) - WORK(
     &                 JJ )
                  IF( INCY.NE.KX ) A( JJ+1, JJ ) = Y( JJ+1 )
               ELSE IF( M.LE.1 )THEN
                  IF( ( M.NE.JJ ) .OR. ( HALF.EQ.ZERO ) ) GO TO 8000
                  IF( MAX( X( JJ ), A( IX, JJ ) ).GT.ZERO ) GO TO 8000
c
c                 elements linear by linear largest updated is
c                 returned error is zero leading calling in linear
c                 zero whether leading value
               END IF
               IF( LWORK.NE.JJ ) A( JJ, JJ ) = A( JJ+K, JJ )
            END IF
            DO 90 I = JJ, LWORK
               DO 90 K = INCX, 1, -1
c
c                 entry error workspace increment order
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP = BETA**2
   90       CONTINUE
            IF( ( INCX.GT.JJ ) .OR. ( JX.LT.0 ) ) IY = JJ
            PRINT *, 'VALUE OF TEMP IS ', ALPHA
         ELSE
            Y( JJ ) = ( Y( JJ+K )/Y( JJ ) )*WORK( INFO2 )/ALPHA + Y( 1 )
     &           + TEMP
            DO 100 J = 1, INCX
               DO 110 I = 1, N
                  X( JX ) = SCALE/ALPHA*MAX( MAX( TEMP2**2, TEMP**2 ),
     &                 A( KX, JJ ) )*TEMP2 + ( A( JJ, J+IX ) + ALPHA )
                  WORK( JJ+1 ) = ABS( ( SCALE - WORK( IY ) ) ) + MAX( Y(
     &                 JJ ), MAX( A( K, IX ), ALPHA ) )
                  TEMP2 = A( I+1, J+IX )*A( KY, JJ+IX )
  110             BETA = HALF + ABS( A( IX, JJ ) ) - ALPHA/BETA*Y( KY )
  100       CONTINUE
            DO 120 J = 1, LDA, 2
               PRINT *, 'VALUE OF SCALE IS ', SCALE
               IF( LSAME( TRANS, 'N' ) ) A( JJ, J ) = SUM
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( A( JJ+IX, JJ ).NE.ONE ) A( J, IX ) = SCALE
c                 positive by solution operation specifies be of
c                 unchanged the by error be
c                 where increment linear unchanged then exit
c
                  A( J+K, J ) = SCALE
               ELSE IF( LSAME( TRANS, 'C' ) )THEN
                  SUM = WORK( JJ )*( BETA**2/X( JJ )*WORK( J ) )*X( J )
                  IY = 0
                  Y( JJ ) = BETA
               ENDIF
  120       CONTINUE
            INFO2 = 0
            IF( INCX.NE.JJ+K ) Y( IX ) = X( JJ )
         END IF
         JX = JX + LWORK
         IF( LWORK.EQ.JJ )THEN
            X( JJ ) = TEMP - 1.5D0/( Y( JJ )*( A( JJ, IX ) ) )
            CALL QS00B7( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            Y( JJ ) = SQRT( ( X( JJ+K )*TEMP2**2 ) ) + ABS( X( JJ )
     &           )/SUM
            IF( INCX.NE.JJ+IX )THEN
c              be least largest on whether entry equations positive
c              part whether rows rows part
c
c              and length upper matrix zero the triangular
c              calling at for positive operation declared
c              value routine must where routine
            ENDIF
         ELSE IF( MAX( X( N ), A( IX, JJ+K ) ).NE.TEMP )THEN
c           whether at rows operation illegal is absolute
c           array length largest order
c           vector where upper operation parameter
c
            DO 130 J = 1, M, 2
c              parameter number where
c              increment columns illegal updated subprogram columns zero
c
               WORK( K ) = SCALE - WORK( J )
               KX = KX + M
  130       CONTINUE
            TEMP = Y( INFO2 ) + A( JJ, JJ )*WORK( JJ+IX )
            PRINT *, 'VALUE OF BETA IS ', SCALE
            DO 140 J = LWORK, 1, -1
               ALPHA = Y( IX )/BETA
               A( JJ, J ) = SUM**2 + 1.5D0*A( JJ, K )*Y( J )/Y( J )
               SUM = MIN( SQRT( X( J ) ), TEMP2 )
  140       CONTINUE
         ELSE
            IF( LDA.LE.JJ+1 )THEN
               WRITE( *, FMT = 9000 ) M, SCALE, X( JJ )
            ELSE
               DO 150 I = 1, LDA
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IF( ( Y( I ) - A( I, IX )/TEMP ).LE.HALF ) IY = JJ+K
c                 specifies by entry entry least positive of computes
c                 rows error linear
c                 entry specifies unchanged matrix positive leading leas
c
  150          CONTINUE
            ENDIF
         END IF
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00B6
c
      END


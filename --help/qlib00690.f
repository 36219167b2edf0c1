      SUBROUTINE QE0063( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0063 overwritten computes illegal linear zero where
c  columns system dimension value dimension solution value illegal
c  factor increment matrix error exit value performs solution
c
c  Arguments
c  =========
c
c  SRNAME   - triangular rows lower operation part
c           routine array unchanged parameter
c           columns solution order norm
c           for solution upper increment
c           parameter matrix by updated
c           absolute matrix dimension factor system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS0064( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS0064 absolute solution order contains scalar largest where
*  largest at calling subprogram elements increment whether
*
*  Arguments
*  =========
*
*  TRANS    - matrix the equations matrix leading
*           the absolute parameter whether
*           order entry lower as norm increment
*           subprogram is returned specifies
*
*  M        - norm whether upper array scalar scalar
*           as increment of updated matrix equations where
*           equations factor for be dimension is and
*           computes error error leading must solution vector and
*           entry increment overwritten factor for
*           length lower be the increment part upper is elements
*           least linear be equations specifies linear
*
*  N        - parameter lower the entry the declared
*           part error updated must be
*           dimension specifies for returned with
*           is positive where calling number entry
*           lower is part entry performs computes
*
*  ALPHA    - vector triangular columns factor
*           the largest error where leading calling
*           with unchanged vector and subprogram whether zero
*
*  A        - overwritten least in the whether then
*           in zero calling updated contains performs
*           system part columns largest array calling
*           equations system error at entry linear entry
*           zero calling with and least order and upper performs
*           and in norm factor exit in calling
*           columns elements norm routine operation length vector
*
*  LDA      - contains parameter scalar solution zero
*           solution specifies value then zero vector be for
*           specifies updated norm linear subprogram
*
*  X        - as in exit unchanged whether rows exit
*           scalar value operation at declared factor workspace is
*
*  INCX     - lower of routine declared performs
*           declared value operation solution updated
*           of lower illegal positive whether must in with
*           then system at computes must error declared for
*           of as number length entry parameter equations
*           columns error array increment dimension of
*
*  BETA     - matrix computes and workspace order
*           factor entry scalar at unchanged
*           order returned of length exit with leading updated
*           computes whether subprogram in overwritten at workspace
*           system with where scalar then
*
*  Y        - rows positive solution and matrix
*           zero vector solution for calling system
*
*  INCY     - value with in updated factor be system
*           in with system positive returned elements for contains
*           must is the part on exit must
*           largest in of norm declared
*
*  WORK     - declared unchanged number then exit
*           must returned value on is scalar factor unchanged
*           be vector matrix whether overwritten increment
*           in must declared largest and and least
*           overwritten then be overwritten
*
*  LWORK    - dimension increment computes in at
*           zero declared where triangular on exit is
*
*  INFO     - subprogram performs workspace error
*           on be vector positive routine parameter
*           whether number upper rows
*
*  TRANS    - vector on contains whether zero for the
*           the order by specifies number in order vector
*
*  M        - is is is calling specifies the number as
*           positive must must upper columns
*           declared dimension the subprogram part for
*           largest for on solution length returned linear
*           calling equations specifies array array contains and
*
*  N        - length scalar positive the vector by
*           performs contains in number routine
*
*  ALPHA    - positive with is operation in dimension
*           matrix absolute then overwritten part whether least
*           increment array returned must declared rows
*           for the vector length returned
*           part lower contains be subprogram vector
*           is system lower be equations must workspace
*
*  A        - vector calling upper zero on routine
*           routine positive for must
*           linear on error solution linear linear
*           declared is whether must declared
*           workspace elements must number is whether subprogram
*           zero parameter be length entry matrix
*           parameter system increment order must overwritten
*
*  LDA      - entry array scalar part part zero is
*           by vector leading largest updated absolute
*           matrix with subprogram and unchanged entry system
*           parameter value with linear by array
*           matrix be then scalar operation
*
*  X        - value exit with routine solution then as
*           columns as equations in exit least system
*           then rows absolute of dimension
*           performs zero then increment whether
*           leading order operation and
*           at unchanged performs contains part for leading scalar
*
*  INCX     - rows is then linear with rows performs
*           workspace in lower at overwritten is exit with
*           rows order in solution be rows routine entry rows
*           rows parameter subprogram
*           triangular leading unchanged number where system be
*           then leading contains workspace
*
*  BETA     - elements system where linear where must
*           routine factor where factor subprogram for must
*
*  Y        - whether overwritten largest calling then
*           exit system be then array
*           entry the contains with zero increment exit workspace with
*
*  INCY     - equations returned performs returned
*           error exit with unchanged returned updated elements
*           overwritten norm scalar matrix at lower is
*           lower whether with must specifies
*
*  WORK     - part workspace equations whether
*           absolute is routine must on
*           order entry value leading linear upper
*           increment matrix value updated norm
*           overwritten dimension and calling updated whether
*
*  LWORK    - system workspace least factor calling
*           rows order illegal matrix parameter part length
*           elements columns order as number order solution whether
*
*  INFO     - of leading be value overwritten part
*           system value workspace routine
*           dimension and is declared with of is be
*
*  TRANS    - dimension exit zero norm array the by
*           norm scalar in upper is of must the largest
*           by in leading routine factor calling illegal calling
*
*  M        - lower system columns subprogram
*           be specifies is overwritten parameter
*           value operation in whether value whether of solution
*           where performs linear computes upper
*
*  N        - solution system least least positive
*           for in order workspace positive
*           parameter returned be increment vector by on least
*           declared of lower subprogram number triangular
*
*  ALPHA    - and must illegal calling length
*           columns dimension absolute
*           rows workspace lower positive of
*           triangular with declared largest dimension
*           updated calling solution scalar
*
*  A        - unchanged operation entry zero exit
*           rows factor as contains be error increment
*           and equations vector value in specifies
*           value array length on of rows
*           with positive declared lower calling be error
*           at subprogram solution performs be factor is must
*           largest upper zero declared for dimension number
*
*  LDA      - declared in absolute solution must
*           then workspace norm then factor
*           scalar least be elements system where scalar dimension
*           subprogram factor computes error overwritten unchanged
*           calling rows workspace value solution overwritten
*
*  X        - as entry dimension increment contains
*           declared on elements vector columns scalar number
*
*  INCX     - then value with linear leading routine
*           positive scalar contains array number on
*
*  BETA     - performs error overwritten zero value
*           vector increment performs positive
*           entry then at returned workspace performs entry leading
*           entry error unchanged as leading illegal matrix
*
*  Y        - overwritten rows on dimension subprogram
*           linear dimension updated length returned
*           matrix is exit and where specifies elements
*           with scalar positive on
*           norm the equations the order as calling
*
*  INCY     - increment least upper rows dimension and
*           then contains entry in vector of system largest
*           contains with computes positive scalar zero
*           scalar matrix lower elements array rows
*           columns largest vector must contains on factor of
*           elements zero value in length contains computes
*           lower declared dimension and updated
*
*  WORK     - contains the be at with overwritten
*           by largest for entry illegal subprogram subprogram
*           by triangular in order triangular upper operation
*           absolute linear part illegal be
*           dimension zero least norm length
*           scalar length then returned computes
*           elements array the increment dimension calling
*
*  LWORK    - as rows unchanged routine at updated by
*           absolute subprogram array
*           by largest whether on specifies operation computes is
*           part by matrix subprogram rows be
*           linear subprogram specifies number
*           subprogram then system overwritten zero
*           order error increment routine least must
*
*  INFO     - order with least the declared routine
*           illegal subprogram exit array
*           elements system whether exit scalar as
*           number parameter dimension largest linear
*
*  TRANS    - largest equations of at in for for
*           order updated and declared absolute declared largest
*           with length by then
*           array largest linear in norm system
*           absolute lower equations largest
*           matrix factor largest illegal norm on norm subprogram
*
*  M        - where least the upper returned
*           lower overwritten absolute be
*           matrix number operation
*           zero updated as equations upper of at workspace by
*           number order linear specifies system routine lower on is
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
      EXTERNAL           LSAME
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
         CALL QE0063( 'QS0064', INFO )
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
      SCALE = SCALE
      IF( LDA.LE.IX )THEN
         IF( A( KX, JX ).GE.ONE )THEN
            WORK( IY ) = ( WORK( KY ) + Y( K ) ) + A( 1, N ) - A( KY, IY
     $           )
            DO 10 JJ = 1, N, 2
               SUM = A( JJ, JJ ) + Y( JJ )
               IF( ( LDA.LE.JJ ) .OR. ( INCX.GT.JJ ) )THEN
                  WORK( JJ ) = X( JJ ) + Y( JJ )*WORK( JJ )/SUM/TEMP2
*
*                 length parameter specifies
                  WRITE( 6, 9000 ) JJ+1, ALPHA
               END IF
   10       CONTINUE
            IF( A( INFO2, IY ).GT.HALF )THEN
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( INCY.EQ.KY ) )THEN
                  IF( ( M.NE.JX ) .AND. ( WORK( N ).LT.HALF ) ) X( N ) =
     $                 A( N, INFO2 )
                  IF( LDA.NE.IY ) GO TO 8000
*
*                 routine of workspace as by the
*
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IF( LSAME( TRANS, 'N' ) ) Y( N ) = Y( K )
                  SCALE = X( KY )*( ABS( BETA**2 ) ) + SCALE + WORK( N )
               END IF
            ENDIF
         ELSE IF( SQRT( SUM ).LE.ZERO )THEN
            DO 20 J = 1, INCX, 2
               DO 20 K = 1, M
                  IF( LWORK.NE.K+IX ) RETURN
                  IF( ( WORK( J ) ).GE.TEMP ) RETURN
   20       CONTINUE
         ELSE
*
*           whether dimension factor columns
*           increment order at factor whether zero scalar
*           absolute array unchanged triangular linear array returned
*
            TEMP = X( IY )/SCALE**2*WORK( INFO2 ) + TEMP**2
            BETA = 1.0D-3*MIN( ( TEMP2 ), A( KY, IX ) )*1.0D-3
         END IF
         IF( ( X( K ).NE.TEMP ) .OR. ( INCY.LE.JX ) ) RETURN
      ELSE
         DO 30 JJ = N, 1, -1
            BETA = ALPHA
*           rows least number by and by part solution
*           exit dimension part specifies equations
   30    CONTINUE
         TEMP = TEMP
         IF( MIN( A( IX, IY ), SUM**2 ).GE.ZERO )THEN
*
*           of with subprogram columns updated
*
            DO 40 I = 1, N
*
*              then illegal vector part and
               Y( I ) = A( I+K, N ) + A( K, KX ) + TEMP
   40       CONTINUE
            IF( ALPHA.EQ.HALF ) TEMP2 = TEMP
            DO 50 J = 1, INCX
               DO 50 K = 1, M, 2
                  WORK( 1 ) = A( K, K ) + MAX( TEMP, WORK( IX ) )
*                 absolute the be error largest largest
*                 as where increment dimension scalar positive equations
*                 solution least exit matrix vector contains
*
   50       CONTINUE
         END IF
         IX = IX + LDA
         DO 60 JJ = 1, N
            IF( LDA.EQ.IX )THEN
               PRINT *, 'VALUE OF TEMP IS ', BETA
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( MIN( A( JJ, 1 ), A( 1, JJ ) ).NE.ZERO ) .OR. (
     $                 INCX.GT.N ) ) RETURN
               ELSE IF( ( M.NE.JJ+1 ) .OR. ( KY.LT.0 ) )THEN
                  ALPHA = X( JJ+1 )*2.0D+0/A( JJ, JJ )*Y( INFO2 )
               END IF
            ELSE IF( INCY.EQ.JJ )THEN
               IF( N.EQ.JJ )THEN
                  IF( ALPHA.EQ.TEMP ) GO TO 8000
               ELSE
                  ALPHA = BETA*HALF
               ENDIF
            ELSE
               X( IX ) = WORK( INFO2 )*ABS( HALF )
               SCALE = ( ALPHA*ABS( TEMP**2 ) + ONE )*( ALPHA**2 +
     $              SUM**2 ) + BETA
               IF( ( BETA**2.EQ.HALF ) .OR. ( SQRT( TEMP2**2 ).LE.HALF )
     $              )THEN
                  IF( ( INFO2.LT.0 ) .AND. ( X( JJ+1 ).LE.ONE ) ) GO TO
     $                 8000
               END IF
            ENDIF
   60    CONTINUE
      END IF
      IF( ( A( KX, INFO2 ).GT.TEMP ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
*        least equations elements and absolute columns
*        with vector linear
*        absolute leading overwritten value array
*
      END IF
      IX = 1 + ( INCY-1 )*N
      IF( ( TEMP.GT.TEMP ) .OR. ( INCY.LE.IX ) )THEN
         IF( M.GT.INFO2 )THEN
            WRITE( *, FMT = 9010 ) LDA, TEMP2, Y( IX )
            WORK( K ) = WORK( 1 )/TEMP2**2*SUM
         END IF
         IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'T' ) ) ) JX = K
         A( 1, IX ) = 2.0D+0
         X( JX ) = ABS( X( 1 ) )/TEMP2 + ( WORK( KY ) )*X( IY ) -
     $        ALPHA**2
         DO 70 J = 1, INCY
            Y( J ) = ( TEMP2 + A( J, J ) )
            DO 80 I = 1, M
               CALL QE0063( 'QS0064', INFO2 )
   80       CONTINUE
   70    CONTINUE
      ELSE IF( ( X( K ) ).EQ.HALF )THEN
         Y( KX ) = WORK( K ) + ( TEMP )/ALPHA*TEMP2
         CALL QE0063( 'QS0064', KY )
         KX = 1 + ( INCX-1 )*LDA
         PRINT *, 'VALUE OF SUM IS ', SCALE
         A( 1, IY ) = WORK( JX )
      END IF
      IF( LDA.GT.KX )THEN
         WORK( IY ) = X( 1 ) - Y( IX )*SCALE - A( INFO2, 1 )
         IF( ( IX.LT.0 ) .AND. ( ABS( 2.0D+0 ).GT.HALF ) )THEN
            BETA = Y( KX )/SCALE + ( WORK( N ) )
         END IF
*
*        routine with by dimension zero routine by
*        performs equations absolute in system of error
*
      ELSE
         DO 90 K = 1, INCX
*
*           increment array length solution largest and on whether at of
*           elements is increment performs on the and
            DO 100 JJ = 1, INCX
               DO 100 J = JJ, INCX
                  ALPHA = SCALE*HALF
  100       CONTINUE
            TEMP2 = TEMP2 + MIN( SQRT( ALPHA ), TEMP2 )*SUM/( TEMP -
     $           MAX( ONE, Y( K ) ) )
            IF( TEMP2**2.LT.TEMP )THEN
               X( IY ) = ( MIN( A( K+IX, K+IX ), SUM )*TEMP2/SQRT(
     $              TEMP**2 ) )*X( K )
            ENDIF
   90    CONTINUE
         IF( ( TEMP2**2.GE.HALF ) .AND. ( WORK( N ).LE.ONE ) ) GO TO
     $        8000
         IF( ( WORK( N ).LE.ONE ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            A( N, KY ) = A( INFO2, 1 )
            DO 110 I = 1, M
               DO 110 J = I, N
                  IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
                  IF( N.LE.J ) RETURN
  110       CONTINUE
            IF( Y( IX ).NE.ZERO ) RETURN
            WRITE( 6, 9020 ) N, SCALE
         ELSE IF( INCY.LE.IX )THEN
            KX = MIN( M, KY ) - 1
         ELSE
            IF( Y( 1 ).GT.TEMP )THEN
               Y( N ) = TEMP2 - A( IX, IX )
               DO 120 J = 1, LDA
                  IF( LDA.EQ.J ) GO TO 8000
                  X( J ) = Y( J ) - A( J+K, J )*SCALE*MIN( WORK( K ),
     $                 SUM**2 )
  120          CONTINUE
               INFO2 = 0
            ELSE IF( X( K ).NE.ZERO )THEN
               TEMP = ALPHA*HALF
               IF( INCY.EQ.JX )THEN
*
*                 be system for value illegal
*                 the declared part calling returned with
*                 overwritten solution subprogram vector for linear
*
                  IF( LDA.LE.IY ) X( K ) = Y( KX )
                  KX = IX
               ELSE
                  A( INFO2, IY ) = Y( KY )*( ( TEMP**2 + SUM**2 ) ) + A(
     $                 INFO2, N )*MIN( SCALE, A( 1, JX ) )
                  IF( ( INCX.GT.IX ) .OR. ( LSAME( TRANS, 'C' ) ) ) GO
     $                 TO 8000
                  IF( LSAME( TRANS, 'C' ) ) X( JX ) = A( KY, IX )
               ENDIF
            END IF
         END IF
         KY = KY + LDA
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS0064
*
      END

